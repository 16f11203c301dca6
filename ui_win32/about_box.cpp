/*
 * Runs the information box as a modeless Win32 window. ShowAbout creates it at the first call and
 * later just shows it again; creation registers the class, makes the window, fills it from the
 * design through controls_, then sizes and centres it. ApplyDpi sets size and font together, both
 * then and when the window moves to a monitor of another DPI. Closing hides the window, so the
 * handle and the font live until the destructor.
 */
#include "ui_win32/about_box.h"

#include "form/window_design.h"
#include "ui_win32/wide_text.h"
#include "ui_win32/window_frame.h"

namespace routemill {
namespace {

constexpr wchar_t kWindowClass[] = L"TAboutBox";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr int kSmallestPixelHeight = 8;

// The height the label's text takes, broken into lines at the label's width, in the font.
int TextHeight(HWND label, HFONT font) {
  RECT area;
  GetClientRect(label, &area);
  const std::wstring text = WindowText(label);
  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, font);
  // DT_CALCRECT draws nothing: it keeps the rectangle's width for the line breaks and moves its
  // bottom to where the text ends.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  return area.bottom - area.top;
}

HFONT BoxFont(int pixel_height) {
  return CreateFontW(-pixel_height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, FromUtf8(AboutBoxDesign().FontFamily).c_str());
}

}  // namespace

TAboutBox::~TAboutBox() {
  // The window goes first, since its controls still use the font.
  if (window_) DestroyWindow(window_);
  if (font_) DeleteObject(font_);
}

void TAboutBox::Create(HWND owner) {
  RegisterWindowClass(kWindowClass, &OwnedWindowProc<TAboutBox>, false);
  const TWindowDesign& design = AboutBoxDesign();
  // The returned handle is not stored here. The window procedure gets this as its creation
  // parameter, and window_ must be set by the time the call returns, as the next lines use it.
  CreateWindowExW(kExStyle, kWindowClass, FromUtf8(design.Caption).c_str(), kStyle, CW_USEDEFAULT,
                  CW_USEDEFAULT, design.ClientWidth, design.ClientHeight, owner, nullptr,
                  GetModuleHandleW(nullptr), this);
  KeepMoveAndClose(window_);
  controls_.Create(window_, design.Components);
  ApplyDpi(GetDpiForWindow(window_));
  CentreOnMonitor(window_, TCentreArea::WholeScreen);
}

// Every text is in one size: the designed one, or where the installed face is wider than the one
// the box was laid out for, the largest at which every wrapped text shows whole in its place.
void TAboutBox::ApplyDpi(UINT dpi) {
  const TWindowDesign& design = AboutBoxDesign();
  SetClientSize(window_, design.ClientWidth, design.ClientHeight, dpi);
  // A point is 1/72 inch: 8 points at 96 DPI are 10.67, rounded to 11 pixels.
  int pixel_height = MulDiv(design.FontPoints, static_cast<int>(dpi), 72);
  HFONT font = BoxFont(pixel_height);
  controls_.Layout(dpi, font);
  // Goes down a pixel at a time and stops at kSmallestPixelHeight even if a text is still too
  // high. The smaller font is laid out before the larger is deleted, so no control is left holding
  // a deleted font.
  while (!WrappedTextsFit(font) && pixel_height > kSmallestPixelHeight) {
    HFONT smaller = BoxFont(--pixel_height);
    controls_.Layout(dpi, smaller);
    DeleteObject(font);
    font = smaller;
  }
  if (font_) DeleteObject(font_);
  font_ = font;
}

bool TAboutBox::WrappedTextsFit(HFONT font) const {
  for (const TComponentDesign& component : AboutBoxDesign().Components) {
    if (component.Kind != TComponentKind::WrappedLabel) continue;
    HWND label = Control(component.Name);
    RECT place;
    GetClientRect(label, &place);
    // A client rectangle starts at 0, so its bottom is the label's height.
    if (TextHeight(label, font) > place.bottom) return false;
  }
  return true;
}

void TAboutBox::ShowAbout(HWND owner) {
  if (!window_) Create(owner);
  if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  BringWindowToTop(window_);
  SetFocus(Control(kAboutOkButton));
}

void TAboutBox::OKButtonClick() { ShowWindow(window_, SW_HIDE); }

bool TAboutBox::TranslateDialogKey(MSG& message) {
  if (!window_ || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
  return IsDialogMessageW(window_, &message) != FALSE;
}

LRESULT TAboutBox::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      // Enter anywhere and a click on OK come as IDOK; Escape (IDCANCEL) does nothing.
      if (HIWORD(wparam) == BN_CLICKED &&
          (LOWORD(wparam) == IDOK || reinterpret_cast<HWND>(lparam) == Control(kAboutOkButton)))
        OKButtonClick();
      return 0;
    case WM_CLOSE:
      OKButtonClick();
      return 0;
    case WM_ACTIVATE:
      // The high word tells that the window is minimised; focus goes to OK just when the box
      // becomes active and is open.
      if (LOWORD(wparam) != WA_INACTIVE && !HIWORD(wparam)) SetFocus(Control(kAboutOkButton));
      return 0;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      // The brush fills the label behind its text. It is a system brush and must not be deleted.
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DPICHANGED: {
      ApplyDpi(HIWORD(wparam));
      MoveToSuggestedPlace(window_, lparam);
      return 0;
    }
    default:
      return DefWindowProcW(window_, message, wparam, lparam);
  }
}

}  // namespace routemill
