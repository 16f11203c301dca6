/*
 * Drives the Win32 windows for the shared cases and reads back what they show. Input goes in as
 * synthetic keys and mouse clicks or as messages sent straight to a control; synthetic input only
 * takes effect once Pump has dispatched it, so the methods that queue it pump before they return.
 * Controls are found by designer name, and the design's component kinds decide which message to
 * send where controls differ. Most measurements pass through Unscaled, so they compare with the
 * design at any display scaling. The thread's quit request is shared state: Pump puts it back and
 * TakeQuitRequests removes it.
 */
#include "win32_window_driver.h"

// After windows.h, whose types it uses.
#include <commctrl.h>

#include <filesystem>

#include "form/window_design.h"
#include "png_file.h"
#include "ui_win32/wide_text.h"

namespace routemill {
namespace {

// Indexed by the numeric value of TKey without a range check, so the order must follow that type.
constexpr WORD kVirtualKeys[] = {VK_TAB,  VK_RETURN, VK_ESCAPE, VK_LEFT,  VK_RIGHT, VK_UP,
                                 VK_DOWN, VK_HOME,   VK_END,    VK_PRIOR, VK_BACK};

std::string Utf8(const std::wstring& text) {
  // WideCharToMultiByte treats a length of 0 as an error, so an empty text returns early.
  // Otherwise the first call measures and the second converts. As the length is given, no
  // terminator is counted: "Übersicht" has 9 units and becomes 10 bytes.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

SIZE TextExtent(HWND control) {
  const std::wstring text = WindowText(control);
  HDC dc = GetDC(control);
  // A fresh device context holds the system font, so the control's own font has to be selected or
  // the extent would be wrong. The old one goes back before the context is released. The result is
  // in device pixels.
  HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return extent;
}

// Queues one half of a key stroke, so each press needs a second call with up set. The input goes
// to whichever window has the keyboard focus when it is processed, not to a given control.
void SendKey(WORD key, bool up) {
  INPUT stroke{};
  stroke.type = INPUT_KEYBOARD;
  stroke.ki.wVk = key;
  stroke.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  stroke.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &stroke, sizeof(INPUT));
}

std::string Picture(const std::string& file) {
  const std::filesystem::path folder = ROUTEMILL_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(folder);
  return (folder / file).string();
}

}  // namespace

// A quit request belongs to the thread and outlives the windows. Left in the queue, it would end
// the first Pump of the next driver on this thread early.
TWin32WindowDriver::~TWin32WindowDriver() { TakeQuitRequests(); }

HWND TWin32WindowDriver::Find(const char* name) const { return window_.Control(name); }

void TWin32WindowDriver::Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Taking the message out used up the request, so it is posted again for TakeQuitRequests to
      // count. The return is needed: going on would fetch the same request without end.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    // Each window gets the chance to take the message as a dialog key. One that is taken must not
    // be dispatched as well, or the control would see the key a second time.
    if (window_.TranslateDialogKey(message) || about_box_.TranslateDialogKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void TWin32WindowDriver::PressKeys(std::initializer_list<WORD> keys) {
  for (const WORD key : keys) {
    SendKey(key, false);
    SendKey(key, true);
    // Pumping after each stroke lets its effect, such as a moved focus or an opened list, settle
    // before the next key is sent.
    Pump();
  }
}

void TWin32WindowDriver::ClickAt(HWND control, POINT point) {
  ClientToScreen(control, &point);
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  INPUT clicks[3] = {};
  for (INPUT& click : clicks) click.type = INPUT_MOUSE;
  // Absolute coordinates run over 65536 steps across the desktop, and the added 1 makes up for
  // rounding down. With a width of 1920, x = 100 gives 3413 + 1 = 3414, which maps back to pixel
  // 100; 3413 would map to 99.
  clicks[0].mi.dx = MulDiv(point.x, 65536, width) + 1;
  clicks[0].mi.dy = MulDiv(point.y, 65536, height) + 1;
  clicks[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  // Move, press and release go in with one call, so no other input can come between them.
  SendInput(3, clicks, sizeof(INPUT));
  Pump();
}

// The filter takes out quit messages alone and leaves the rest of the queue for Pump. The request
// is consumed: a second call straight after returns 0.
int TWin32WindowDriver::TakeQuitRequests() {
  int count = 0;
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) ++count;
  return count;
}

void TWin32WindowDriver::Display() {
  window_.ShowCentred();
  // Synthetic keys reach the foreground window, so without this they would go elsewhere.
  SetForegroundWindow(window_.Handle());
  Pump();
}

void TWin32WindowDriver::UseFontFamily(const char* family) {
  window_.UseFontFamily(FromUtf8(family));
  Pump();
}

bool TWin32WindowDriver::Has(const char* name) const { return Find(name) != nullptr; }

void TWin32WindowDriver::Focus(const char* name) {
  SetFocus(Find(name));
  Pump();
}

std::string TWin32WindowDriver::FocusName() const {
  // In an editable list the focus is on the edit field, a child window of the list. Climbing
  // through the parents finds the designed control around it.
  for (HWND focus = GetFocus(); focus; focus = GetParent(focus)) {
    for (const TComponentDesign& design : MainWindowDesign().Components) {
      if (Find(design.Name) == focus) return design.Name;
    }
  }
  return {};
}

void TWin32WindowDriver::Press(TKey key) { PressKeys({kVirtualKeys[static_cast<int>(key)]}); }

// Each character by the key that types it, with Shift where it takes Shift.
void TWin32WindowDriver::Type(const std::string& characters) {
  for (const char character : characters) {
    // The low byte of the result is the virtual key, and 0x100 marks Shift: 'A' gives 0x141, which
    // is key 0x41 with Shift. The cast through unsigned char keeps a byte such as 0xE4 from being
    // sign-extended to 0xFFE4.
    const SHORT key = VkKeyScanW(static_cast<WCHAR>(static_cast<unsigned char>(character)));
    const bool shift = (key & 0x100) != 0;
    if (shift) SendKey(VK_SHIFT, false);
    SendKey(static_cast<WORD>(key & 0xFF), false);
    SendKey(static_cast<WORD>(key & 0xFF), true);
    if (shift) SendKey(VK_SHIFT, true);
    Pump();
  }
}

void TWin32WindowDriver::Click(const char* name, int x, int y) {
  HWND control = Find(name);
  RECT area;
  GetClientRect(control, &area);
  // The client area starts at 0, so right and bottom are its width and height, and a negative
  // coordinate counts back from them.
  ClickAt(control, {x >= 0 ? x : area.right + x, y >= 0 ? y : area.bottom + y});
}

// With the keys, as the mouse would: the list drops down, the highlight moves, Enter takes it.
void TWin32WindowDriver::ChooseFromList(const char* name, int index) {
  HWND list = Find(name);
  SetFocus(list);
  PressKeys({VK_F4});
  // The number of arrow keys is the distance from the current entry: from 2 to 5 takes three times
  // Down, from 2 to 0 twice Up. With nothing selected the start is -1, so entry 0 takes one Down.
  const int from = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
  for (int i = from; i < index; ++i) PressKeys({VK_DOWN});
  for (int i = from; i > index; --i) PressKeys({VK_UP});
  PressKeys({VK_RETURN});
}

void TWin32WindowDriver::CloseList(const char* name) {
  SendMessageW(Find(name), CB_SHOWDROPDOWN, FALSE, 0);
  Pump();
}

void TWin32WindowDriver::SelectAll(const char* name) {
  HWND control = Find(name);
  // The name must be in the main window's design, as the result is used without a check. The kind
  // matters because a list has its own message, with both ends packed into one parameter; in
  // either message an end of -1 reaches to the end of the text.
  const TComponentKind kind = FindComponent(MainWindowDesign(), name)->Kind;
  if (kind == TComponentKind::WidthList) {
    SendMessageW(control, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
  } else {
    SendMessageW(control, EM_SETSEL, 0, -1);
  }
}

// Sent and not posted, so the window has handled the message when this returns.
void TWin32WindowDriver::CloseWindow() { SendMessageW(window_.Handle(), WM_CLOSE, 0, 0); }

std::string TWin32WindowDriver::Text(const char* name) const {
  // In the code page, as the form holds its texts; Caption answers in UTF-8 instead.
  return ToAnsi(WindowText(Find(name)));
}

std::string TWin32WindowDriver::Caption(const char* name) const {
  return Utf8(WindowText(Find(name)));
}

bool TWin32WindowDriver::Enabled(const char* name) const { return IsWindowEnabled(Find(name)); }

bool TWin32WindowDriver::Shown(const char* name) const {
  // Reads the control's own style bit. IsWindowVisible would also ask for visible parents and so
  // say no for every control of a window not yet displayed.
  return (GetWindowLongPtrW(Find(name), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool TWin32WindowDriver::Checked(const char* name) const {
  return SendMessageW(Find(name), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int TWin32WindowDriver::Value(const char* name) const {
  HWND control = Find(name);
  // The two kinds answer to different messages. A list with no selection gives -1.
  if (FindComponent(MainWindowDesign(), name)->Kind == TComponentKind::TrackBar)
    return static_cast<int>(SendMessageW(control, TBM_GETPOS, 0, 0));
  return static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
}

bool TWin32WindowDriver::ListDropped(const char* name) const {
  return SendMessageW(Find(name), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

int TWin32WindowDriver::Unscaled(int pixels) const {
  // Turns device pixels into pixels at 96 dpi, rounded to the nearest: at 144 dpi, 150 becomes 100
  // and 151 becomes 101. The main window's dpi also serves for the About box.
  return MulDiv(pixels, 96, static_cast<int>(GetDpiForWindow(window_.Handle())));
}

TPlace TWin32WindowDriver::PlaceIn(HWND control, HWND parent) const {
  RECT place;
  GetWindowRect(control, &place);
  // Maps both corners of the rectangle, taken as two points, from the screen to the parent's
  // client area.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  return {Unscaled(place.left), Unscaled(place.top), Unscaled(place.right - place.left),
          Unscaled(place.bottom - place.top)};
}

TPlace TWin32WindowDriver::Place(const char* name) const {
  HWND control = Find(name);
  return PlaceIn(control, GetParent(control));
}

int TWin32WindowDriver::OpenListWidth(const char* name) const {
  return Unscaled(static_cast<int>(SendMessageW(Find(name), CB_GETDROPPEDWIDTH, 0, 0)));
}

TPlace TWin32WindowDriver::CaptionExtent(const char* name) const {
  const SIZE extent = TextExtent(Find(name));
  return {0, 0, Unscaled(extent.cx), Unscaled(extent.cy)};
}

int TWin32WindowDriver::FirstVisibleCharacter(const char* name) const {
  // For a single-line edit control this message answers with the index of the first visible
  // character, not with a line.
  return static_cast<int>(SendMessageW(Find(name), EM_GETFIRSTVISIBLELINE, 0, 0));
}

bool TWin32WindowDriver::AboutShown() const {
  // A box without a window counts as not shown. A minimised one still counts as shown, since it
  // keeps its visible style.
  return about_box_.Handle() && IsWindowVisible(about_box_.Handle());
}

bool TWin32WindowDriver::AboutInFront() const {
  return GetForegroundWindow() == about_box_.Handle();
}

int TWin32WindowDriver::AboutBoxesShown() const {
  struct Count {
    std::wstring title;
    int shown = 0;
  } count{FromUtf8(AboutBoxDesign().Caption)};
  // Goes through the thread's top-level windows and compares titles, so a second box with a handle
  // of its own is counted too. The callback captures nothing, as the API takes a plain function
  // pointer; the counter travels in its parameter, and TRUE keeps the enumeration going.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        auto& c = *reinterpret_cast<Count*>(found);
        if (IsWindowVisible(window) && WindowText(window) == c.title) ++c.shown;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count.shown;
}

std::string TWin32WindowDriver::AboutFocusName() const {
  for (const TComponentDesign& design : AboutBoxDesign().Components) {
    if (about_box_.Control(design.Name) == GetFocus()) return design.Name;
  }
  return {};
}

std::string TWin32WindowDriver::AboutTitle() const { return Utf8(WindowText(about_box_.Handle())); }

TPlace TWin32WindowDriver::AboutClientArea() const {
  RECT client;
  GetClientRect(about_box_.Handle(), &client);
  return {0, 0, Unscaled(client.right), Unscaled(client.bottom)};
}

std::string TWin32WindowDriver::AboutParent(const char* name) const {
  HWND parent = GetParent(about_box_.Control(name));
  // The box itself is not among its components, so it is checked first. A parent that is neither
  // gives an empty name.
  if (parent == about_box_.Handle()) return AboutBoxDesign().Name;
  for (const TComponentDesign& design : AboutBoxDesign().Components) {
    if (about_box_.Control(design.Name) == parent) return design.Name;
  }
  return {};
}

std::string TWin32WindowDriver::AboutCaption(const char* name) const {
  return Utf8(WindowText(about_box_.Control(name)));
}

TPlace TWin32WindowDriver::AboutPlace(const char* name) const {
  HWND control = about_box_.Control(name);
  return PlaceIn(control, GetParent(control));
}

int TWin32WindowDriver::AboutTextSize(const char* name) const {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(about_box_.Control(name), WM_GETFONT, 0, 0)),
             sizeof(font), &font);
  // A negative lfHeight gives the character height and a positive one the cell height, so the sign
  // is dropped: -18 at 144 dpi gives 12.
  return Unscaled(font.lfHeight < 0 ? -font.lfHeight : font.lfHeight);
}

bool TWin32WindowDriver::AboutTextFits(const char* name) const {
  HWND control = about_box_.Control(name);
  RECT area;
  GetClientRect(control, &area);
  const RECT place = area;
  const std::wstring text = WindowText(control);
  HDC dc = GetDC(control);
  HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
  // DT_CALCRECT draws nothing and resizes area to what the text needs, which is why place keeps
  // the original. Wrapped text grows downwards, while a single word wider than the control grows
  // to the right, so both edges are compared.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return area.bottom <= place.bottom && area.right <= place.right;
}

bool TWin32WindowDriver::AboutHasIcon() const {
  return SendMessageW(about_box_.Control(kAboutIcon), STM_GETICON, 0, 0) != 0;
}

TPlace TWin32WindowDriver::AboutFrame() const {
  RECT frame;
  GetWindowRect(about_box_.Handle(), &frame);
  // Screen pixels without Unscaled, in the same coordinates that MoveAbout takes.
  return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

void TWin32WindowDriver::MoveAbout(int left, int top) {
  // The flags make the call ignore the zero size and the null window order, so only the position
  // changes.
  SetWindowPos(about_box_.Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void TWin32WindowDriver::MinimiseAbout() { ShowWindow(about_box_.Handle(), SW_MINIMIZE); }

bool TWin32WindowDriver::AboutMinimised() const { return IsIconic(about_box_.Handle()); }

// The keys follow the keyboard focus, so the box must have it before this is called.
void TWin32WindowDriver::PressInAbout(TKey key) { Press(key); }

void TWin32WindowDriver::ClickAboutOk() {
  SendMessageW(about_box_.Control(kAboutOkButton), BM_CLICK, 0, 0);
}

void TWin32WindowDriver::CloseAbout() { SendMessageW(about_box_.Handle(), WM_CLOSE, 0, 0); }

bool TWin32WindowDriver::SaveWindowPicture(const std::string& file) {
  return testing::SaveClientArea(window_.Handle(), Picture(file));
}

bool TWin32WindowDriver::SaveAboutPicture(const std::string& file) {
  // The picture is taken from the screen, so pending paint messages have to be handled first.
  Pump();
  return testing::SaveClientArea(about_box_.Handle(), Picture(file));
}

bool TWin32WindowDriver::SaveListPicture(const char* name, const std::string& file) {
  HWND list = Find(name);
  SetFocus(list);
  SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
  Pump();
  COMBOBOXINFO parts{};
  // GetComboBoxInfo fails unless the size is set beforehand. It is needed because the dropped list
  // is a separate window, which must still be open when the picture is taken.
  parts.cbSize = sizeof(parts);
  GetComboBoxInfo(list, &parts);
  const bool saved = testing::SaveClientArea(parts.hwndList, Picture(file));
  CloseList(name);
  return saved;
}

std::unique_ptr<TWindowDriver> MakeWindowDriver(TSDIAppForm& form) {
  return std::make_unique<TWin32WindowDriver>(form);
}

}  // namespace routemill
