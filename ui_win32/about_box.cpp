/*
 * Shows the information box from a fixed table of controls and keeps its fonts suited to the
 * monitor. The window is made by the first ShowAbout: Create registers the class, makes the window
 * and its controls, sizes them through ApplyDpi and only then centres the result. HandleMessage
 * serves the window's messages; OK and the close button both end in OKButtonClick, which hides the
 * window and keeps it for the next showing. The fonts belong to the box, since a control merely
 * borrows the one it is given, so a font is deleted only after its controls have been given
 * another or are gone.
 */
#include "ui_win32/about_box.h"

#include "ui_win32/wide_text.h"
#include "ui_win32/window_frame.h"

namespace routemill {
namespace {

constexpr wchar_t kWindowClass[] = L"TAboutBox";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr int kClientWidth = 201;
constexpr int kClientHeight = 265;

using enum TControlKind;

constexpr TControlDesign kControls[] = {
    {"Panel1", SunkenPanel, nullptr, 8, 8, 185, 225, nullptr},
    {"OKButton", DefaultButton, nullptr, 8, 239, 185, 18, "OK"},
    {"ProductName", Label, "Panel1", 55, 8, 74, 13, "Routemill"},
    {"Author", Label, "Panel1", 55, 27, 88, 13, "Routemill-Team"},
    {"Comments", WrappedLabel, "Panel1", 8, 135, 169, 82,
     "Dieses Programm konvertiert .trk Dateien, die Trackinginformationen eines "
     "Navigationssystems (z.B. GoPal) enthalten, in .kml Dateien die in GoogleEarth importiert "
     "werden können."},
    {"Image1", Icon, "Panel1", 8, 8, 41, 32, nullptr},
    {"Label1", WrappedLabel, "Panel1", 8, 53, 169, 39,
     "Der Programmierer kann für keinerlei Schäden haftbar gemacht werden!"},
    {"Label2", WrappedLabel, "Panel1", 8, 98, 169, 31,
     "Sie benutzen dieses Programm auf eigene Gefahr!"},
};

// The height the label's text takes, broken into lines at the label's width, in the font.
int TextHeight(HWND label, HFONT font) {
  RECT area;
  GetClientRect(label, &area);
  const std::wstring text = WindowText(label);
  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, font);
  // DT_CALCRECT draws nothing: it breaks the text at the label's width and moves area.bottom to
  // the end of the last line.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  return area.bottom - area.top;
}

HFONT BoxFont(int pixel_height) {
  // A negative height asks for the character height without internal leading, which is how point
  // sizes are counted.
  return CreateFontW(-pixel_height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}

}  // namespace

TAboutBox::~TAboutBox() {
  // The window goes first, while the fonts its controls use still exist.
  if (window_) DestroyWindow(window_);
  for (HFONT font : fitted_fonts_) DeleteObject(font);
  if (font_) DeleteObject(font_);
}

void TAboutBox::Create(HWND owner) {
  RegisterWindowClass(kWindowClass, &OwnedWindowProc<TAboutBox>, false);
  CreateWindowExW(kExStyle, kWindowClass, FromUtf8("Info über Routemill").c_str(), kStyle,
                  CW_USEDEFAULT, CW_USEDEFAULT, kClientWidth, kClientHeight, owner, nullptr,
                  GetModuleHandleW(nullptr), this);
  KeepMoveAndClose(window_);
  controls_.Create(window_, kControls);
  ApplyDpi(GetDpiForWindow(window_));
  // Centring needs the final size, which ApplyDpi has just set.
  CentreOnMonitor(window_, TCentreArea::WholeScreen);
}

// A wrapped text must show whole in its fixed place: where the installed face is wider than the
// one the box was laid out for, the label's font is made smaller until the text fits.
void TAboutBox::ApplyDpi(UINT dpi) {
  // 8 points give 11 pixels at 96 DPI (10.67 rounded) and 16 pixels at 144 DPI.
  const int pixel_height = MulDiv(8, static_cast<int>(dpi), 72);
  HFONT font = BoxFont(pixel_height);
  controls_.Layout(dpi, font);
  std::vector<HFONT> fitted;
  for (const TControlDesign& design : kControls) {
    if (design.Kind != TControlKind::WrappedLabel) continue;
    HWND label = Control(design.Name);
    RECT place;
    GetClientRect(label, &place);
    HFONT label_font = font;
    // At 96 DPI the box's font is 11 pixels high, so 10, 9 and 8 are tried in turn until the text
    // fits; if none does, the 8 pixel font stays. Layout must have run before, as place is the
    // label's scaled size.
    for (int height = pixel_height - 1; TextHeight(label, label_font) > place.bottom && height >= 8;
         --height) {
      label_font = fitted.emplace_back(BoxFont(height));
    }
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(label_font), FALSE);
  }
  // The labels have their new fonts by now, so the former ones can go.
  for (HFONT old : fitted_fonts_) DeleteObject(old);
  fitted_fonts_ = std::move(fitted);
  if (font_) DeleteObject(font_);
  font_ = font;
  SetClientSize(window_, kClientWidth, kClientHeight, dpi);
}

void TAboutBox::ShowAbout(HWND owner) {
  if (!window_) Create(owner);
  if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  BringWindowToTop(window_);
  SetFocus(Control("OKButton"));
}

void TAboutBox::OKButtonClick() { ShowWindow(window_, SW_HIDE); }

bool TAboutBox::TranslateDialogKey(MSG& message) {
  // Messages of other windows are left to the caller, as are all messages before the first
  // showing.
  if (!window_ || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
  return IsDialogMessageW(window_, &message) != FALSE;
}

LRESULT TAboutBox::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      // Enter anywhere and a click on OK come as IDOK; Escape (IDCANCEL) does nothing.
      if (HIWORD(wparam) == BN_CLICKED &&
          (LOWORD(wparam) == IDOK || reinterpret_cast<HWND>(lparam) == Control("OKButton")))
        OKButtonClick();
      return 0;
    case WM_CLOSE:
      // Passing WM_CLOSE on to DefWindowProcW would destroy the window instead of hiding it.
      OKButtonClick();
      return 0;
    case WM_ACTIVATE:
      // A nonzero high word means the window is minimised, when the button should not take the
      // focus.
      if (LOWORD(wparam) != WA_INACTIVE && !HIWORD(wparam)) SetFocus(Control("OKButton"));
      return 0;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DPICHANGED: {
      ApplyDpi(HIWORD(wparam));
      const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
      // Only the suggested position is used; ApplyDpi has already set the size.
      SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    default:
      return DefWindowProcW(window_, message, wparam, lparam);
  }
}

}  // namespace routemill
