#include "ui_win32/sdi_app_window.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "convert/color_entries.h"
#include "form/face_rules.h"
#include "form/window_design.h"
#include "ui_win32/about_box.h"
#include "ui_win32/color_list.h"
#include "ui_win32/wide_text.h"
#include "ui_win32/window_frame.h"

namespace routemill {
namespace {

constexpr wchar_t kWindowClass[] = L"TSDIAppForm";
// A fixed dialog frame with a system menu and its close box; the dialog keys reach the controls
// inside the group boxes and panels.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

std::optional<TComponent> ComponentNamed(std::string_view name) {
  for (std::size_t i = 0; i < kComponentCount; ++i) {
    // Components and controls are matched by name, so a component's name has to equal the designer
    // name in the layout table.
    if (name == ComponentName(TComponent(i))) return TComponent(i);
  }
  return std::nullopt;
}

bool IsShownAndEnabled(HWND control) {
  // IsWindowVisible looks at the parents too, so a control inside a hidden panel counts as hidden.
  return control && IsWindowVisible(control) && IsWindowEnabled(control);
}

bool Within(HWND control, HWND window) {
  // Child windows count as part of the control, such as the edit part of the width list, which
  // holds the focus in its place.
  return window && (window == control || IsChild(control, window));
}

// GetKeyState tells the key's state as of the message being handled, not of the moment of the
// call.
bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The text an edit or the memo shows (the memo's lines end in CR LF in the form and the control).
std::wstring EditTextOf(const TControl& component) {
  // The component must be an edit or a memo: whatever is not a TEdit is taken for a TMemo.
  if (const auto* edit = dynamic_cast<const TEdit*>(&component)) return FromAnsi(edit->Text());
  return FromAnsi(static_cast<const TMemo&>(component).Text());
}

}  // namespace

TSDIAppWindow::TSDIAppWindow(TSDIAppForm& form, TAboutBox& about_box)
    : form_(form), about_box_(about_box), font_family_(FromUtf8(MainWindowDesign().FontFamily)) {
  RegisterWindowClass(kWindowClass, &OwnedWindowProc<TSDIAppWindow>, true);
  const TWindowDesign& design = MainWindowDesign();
  CreateWindowExW(kExStyle, kWindowClass, FromUtf8(design.Caption).c_str(), kStyle, CW_USEDEFAULT,
                  CW_USEDEFAULT, design.ClientWidth, design.ClientHeight, nullptr, nullptr,
                  GetModuleHandleW(nullptr), this);
  KeepMoveAndClose(window_);
  CreateControls();
  ApplyDpi(GetDpiForWindow(window_));
  MirrorAll();
}

TSDIAppWindow::~TSDIAppWindow() {
  // The window and its controls go before the font they use.
  if (window_) DestroyWindow(window_);
  if (font_) DeleteObject(font_);
}

void TSDIAppWindow::CreateControls() {
  controls_.Create(window_, MainWindowDesign().Components);
  for (std::size_t i = 0; i < kComponentCount; ++i)
    components_[i] = controls_.Named(ComponentName(TComponent(i)));

  HWND colors = Control(TComponent::ColorBox1);
  FillColorList(colors);
  controls_.SetListRows(colors, kColorListRows);
  width_list_.Attach(Control(kLineWidthList));
  controls_.SetListRows(Control(kLineWidthList), kWidthListRows);

  HWND slider = Control(kTransparencySlider);
  SendMessageW(slider, TBM_SETRANGEMIN, FALSE, kTrackBarDesign.Min);
  SendMessageW(slider, TBM_SETRANGEMAX, FALSE, kTrackBarDesign.Max);
  SendMessageW(slider, TBM_SETTICFREQ, static_cast<WPARAM>(kTrackBarDesign.TickInterval), 0);
  SendMessageW(slider, TBM_SETLINESIZE, 0, kTrackBarDesign.LineStep);
  SendMessageW(slider, TBM_SETPAGESIZE, 0, kTrackBarDesign.PageStep);
}

// Fonts, places and the window's size for the DPI of its monitor.
void TSDIAppWindow::ApplyDpi(UINT dpi) {
  dpi_ = dpi;
  const TWindowDesign& design = MainWindowDesign();
  SetClientSize(window_, design.ClientWidth, design.ClientHeight, dpi);
  HFONT font = CreatePointFont(font_family_.c_str(), design.FontPoints, dpi);
  controls_.Layout(dpi, font);
  if (font_) DeleteObject(font_);
  font_ = font;
  InvalidateRect(window_, nullptr, TRUE);
}

void TSDIAppWindow::UseFontFamily(std::wstring family) {
  font_family_ = std::move(family);
  ApplyDpi(dpi_);
}

HWND TSDIAppWindow::Control(TComponent component) const {
  return components_[static_cast<std::size_t>(component)];
}

HWND TSDIAppWindow::Control(std::string_view name) const { return controls_.Named(name); }

void TSDIAppWindow::ShowCentred(int show_command) {
  CentreOnMonitor(window_, TCentreArea::WorkArea);
  ShowWindow(window_, show_command);
  UpdateWindow(window_);
}

void TSDIAppWindow::AboutRequested() { about_box_.ShowAbout(window_); }

void TSDIAppWindow::Input(const std::function<void()>& input) {
  // The form handles the input first and may ask to end while doing so; quit_posted_ keeps later
  // inputs from posting a second quit message.
  input();
  if (form_.IsEndRequested() && !quit_posted_) {
    quit_posted_ = true;
    PostQuitMessage(0);
  }
}

LRESULT TSDIAppWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (lparam) Command(reinterpret_cast<HWND>(lparam), LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_HSCROLL:
      if (reinterpret_cast<HWND>(lparam) == Control(TComponent::TrackBar1) && !mirroring_) {
        const auto position =
            static_cast<int>(SendMessageW(Control(TComponent::TrackBar1), TBM_GETPOS, 0, 0));
        Input([&] { form_.TrackBarMoved(position); });
        MirrorValue(TComponent::TrackBar1);
      }
      return 0;
    case WM_MEASUREITEM: {
      auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
      item.itemHeight = static_cast<UINT>(Scale(16, dpi_));
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item.hwndItem != Control(TComponent::ColorBox1)) break;
      DrawColorEntry(item, form_.ColorBox1.CustomColor());
      return TRUE;
    }
    case WM_ACTIVATE:
      if (!HIWORD(wparam)) Activated(LOWORD(wparam) != WA_INACTIVE);
      return 0;
    case WM_CLOSE:
      Input([&] { form_.CloseBoxClicked(); });
      return 0;
    case WM_DPICHANGED: {
      ApplyDpi(HIWORD(wparam));
      MoveToSuggestedPlace(window_, lparam);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

// The focus goes back where it was when the window was last left, the first time to the first
// control in tab order.
void TSDIAppWindow::Activated(bool active) {
  if (!active) {
    const HWND focus = GetFocus();
    // The main window itself is not remembered, as keys would reach no control there.
    if (Within(window_, focus) && focus != window_) focus_ = focus;
    return;
  }
  if (IsShownAndEnabled(focus_)) {
    SetFocus(focus_);
  } else {
    // This also covers a remembered control that was disabled or hidden in the meantime.
    MoveFocus(nullptr, true);
  }
}

void TSDIAppWindow::Command(HWND control, int id, int code) {
  const TComponentDesign* design = controls_.DesignOfId(id);
  if (!design) return;
  // The focused push button is the default one, so that Enter clicks it.
  if (EnterClicksFocused(design->Kind) && (code == BN_SETFOCUS || code == BN_KILLFOCUS)) {
    const auto style =
        static_cast<WPARAM>(GetWindowLongPtrW(control, GWL_STYLE) & 0xFFFF & ~BS_TYPEMASK);
    SendMessageW(control, BM_SETSTYLE,
                 style | (code == BN_SETFOCUS ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), TRUE);
    return;
  }
  const std::optional<TComponent> component = ComponentNamed(design->Name);
  if (!component || mirroring_) return;
  switch (design->Kind) {
    case TComponentKind::PushButton:
      // The second click of a double click is a click too.
      if (code == BN_CLICKED || code == BN_DOUBLECLICKED) Input([&] { form_.Click(*component); });
      return;
    case TComponentKind::CheckBox:
      if (code != BN_CLICKED) return;
      Input([&] {
        form_.CheckBoxChanged(*component, SendMessageW(control, BM_GETCHECK, 0, 0) != BST_CHECKED);
      });
      break;
    case TComponentKind::Edit:
    case TComponentKind::Memo:
      if (code != EN_CHANGE) return;
      Input([&] { form_.TextChanged(*component, ToAnsi(WindowText(control))); });
      break;
    case TComponentKind::ColorList:
      return ColorListCommand(control, code);
    case TComponentKind::WidthList:
      return WidthListCommand(code);
    default:
      return;
  }
  MirrorValue(*component);  // a control the form did not change shows its component again
}

// A choice from the open list (by mouse or Enter) reports itself with the dialog; moving through
// the closed list with the keys or the wheel reports each entry without it.
void TSDIAppWindow::ColorListCommand(HWND list, int code) {
  const auto chosen = [&](bool from_list) {
    // The index is CB_ERR when no entry is selected, and then nothing is reported.
    const auto index = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
    if (index != CB_ERR)
      Input([&] { form_.ColorEntryChosen(index, from_list && index == kCustomColorEntry); });
  };
  switch (code) {
    case CBN_DROPDOWN:
      color_list_open_ = true;
      return;
    case CBN_SELENDOK:
      // CBN_SELENDOK also comes for moves through the closed list, which CBN_SELCHANGE reports.
      if (!color_list_open_) return;
      // The flag is cleared before the form is called, so it is already down while the form
      // handles the choice.
      color_list_open_ = false;
      chosen(true);
      break;
    case CBN_SELENDCANCEL:
      // The mirroring after the switch puts the form's entry back in place of the one last
      // highlighted.
      color_list_open_ = false;
      break;
    case CBN_SELCHANGE:
      // Moving the highlight in the open list is not yet a choice.
      if (color_list_open_) return;
      chosen(false);
      break;
    case CBN_CLOSEUP:
      break;
    default:
      return;
  }
  MirrorValue(TComponent::ColorBox1);
}

// Each edit of the text reports itself, marked when it was a typed character; the list drops
// down at the first typed character.
void TSDIAppWindow::WidthListCommand(int code) {
  switch (code) {
    case CBN_EDITCHANGE: {
      const bool typed = width_list_.TakeTypedCharacter();
      const std::wstring text = WindowText(width_list_.EditPart());
      Input([&] { form_.WidthTextEdited(ToAnsi(text), typed); });
      if (WidthListDropsDown(typed, ToAnsi(text), width_list_.Dropped())) {
        const bool was_mirroring = mirroring_;
        mirroring_ = true;
        SendMessageW(width_list_.List(), CB_SHOWDROPDOWN, TRUE, 0);
        mirroring_ = was_mirroring;
      }
      break;
    }
    case CBN_SELCHANGE: {
      const auto index = static_cast<int>(SendMessageW(width_list_.List(), CB_GETCURSEL, 0, 0));
      Input([&] { form_.WidthItemChosen(index); });
      break;
    }
    case CBN_CLOSEUP:
      break;
    default:
      return;
  }
  MirrorValue(TComponent::ComboBox1);
}

void TSDIAppWindow::MirrorAll() {
  for (std::size_t i = 0; i < kComponentCount; ++i) ComponentChanged(TComponent(i));
}

void TSDIAppWindow::ComponentChanged(TComponent component) {
  HWND control = Control(component);
  const HWND focus = GetFocus();
  // The focus is read before anything changes, because hiding a control takes the focus from it;
  // it then tells MoveFocus where to go on from.
  const bool had_focus = Within(control, focus);
  const bool enabled = form_.Component(component).Enabled();
  if ((IsWindowEnabled(control) != FALSE) != enabled) EnableWindow(control, enabled);
  MirrorValue(component);
  // The focus does not stay in a control that was just disabled or hidden.
  if (had_focus && IsWindowVisible(window_) && !IsShownAndEnabled(control)) MoveFocus(focus, true);
}

// Each control shows its component's value; a control that shows it already is left alone, so
// the user's caret and selection stay where they are.
void TSDIAppWindow::MirrorValue(TComponent component) {
  HWND control = Control(component);
  const TComponentKind kind = controls_.DesignOf(control)->Kind;
  const bool was_mirroring = mirroring_;
  mirroring_ = true;
  switch (kind) {
    case TComponentKind::Edit:
    case TComponentKind::Memo: {
      const std::wstring text = EditTextOf(form_.Component(component));
      if (WindowText(control) != text) {
        SetWindowTextW(control, text.c_str());
        SendMessageW(control, EM_SETSEL, kProgramTextCaret, kProgramTextCaret);
        SendMessageW(control, EM_SCROLLCARET, 0, 0);
      }
      break;
    }
    case TComponentKind::CheckBox: {
      const bool checked = static_cast<const TCheckBox&>(form_.Component(component)).Checked();
      if ((SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED) != checked)
        SendMessageW(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    }
    case TComponentKind::Panel: {
      const bool visible = static_cast<const TPanel&>(form_.Component(component)).Visible();
      if (((GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0) != visible)
        ShowWindow(control, visible ? SW_SHOWNA : SW_HIDE);
      break;
    }
    case TComponentKind::ColorList: {
      const TColorBox& colors = form_.ColorBox1;
      if (SendMessageW(control, CB_GETCURSEL, 0, 0) != colors.ItemIndex())
        SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(colors.ItemIndex()), 0);
      if (colors.CustomColor() != shown_custom_color_) {
        shown_custom_color_ = colors.CustomColor();
        InvalidateRect(control, nullptr, FALSE);
      }
      break;
    }
    case TComponentKind::WidthList:
      MirrorWidthList();
      break;
    case TComponentKind::TrackBar: {
      const int position = form_.TrackBar1.Position();
      if (SendMessageW(control, TBM_GETPOS, 0, 0) != position)
        SendMessageW(control, TBM_SETPOS, TRUE, position);
      break;
    }
    default:
      break;
  }
  mirroring_ = was_mirroring;
}

// The selected item and the text; after a completion its completed part is shown selected.
void TSDIAppWindow::MirrorWidthList() {
  const TWidthBox& width = form_.ComboBox1;
  HWND list = width_list_.List();
  HWND edit = width_list_.EditPart();
  const std::wstring text = FromAnsi(width.Text());
  if (SendMessageW(list, CB_GETCURSEL, 0, 0) != width.ItemIndex() || WindowText(edit) != text) {
    DWORD caret = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    // Selecting an item writes its text into the edit part and selecting -1 empties it, so the
    // form's text must be set after it, and the caret last.
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(width.ItemIndex()), 0);
    SetWindowTextW(edit, text.c_str());
    // The caret cannot lie past the new text: 3 becomes 2 when the text has two characters.
    caret = std::min<DWORD>(caret, static_cast<DWORD>(text.size()));
    SendMessageW(edit, EM_SETSEL, caret, caret);
  }
  if (width.CompletionStart() != TWidthBox::kNoCompletion) {
    // The start counts characters of the ANSI text, the edit part wide ones, so the typed part is
    // converted to get its length. A start of 1 in a one-character text gives the empty range 1 to
    // 1, with the caret at the end.
    const auto start =
        FromAnsi(width.Text().substr(0, static_cast<std::size_t>(width.CompletionStart()))).size();
    SendMessageW(edit, EM_SETSEL, start, static_cast<LPARAM>(text.size()));
  }
}

// The next control in tab order that is shown and enabled; from nullptr the first one.
void TSDIAppWindow::MoveFocus(HWND from, bool forward) {
  const auto order = MainWindowDesign().TabOrder;
  const int count = static_cast<int>(order.size());
  int current = forward ? -1 : count;
  for (int i = 0; i < count; ++i) {
    if (Within(Control(order[i]), from)) current = i;
  }
  for (int step = 1; step <= count; ++step) {
    const int index = ((current + (forward ? step : -step)) % count + count) % count;
    HWND control = Control(order[index]);
    if (!IsShownAndEnabled(control)) continue;
    SetFocus(control);
    if (controls_.DesignOf(control)->Kind == TComponentKind::Edit)
      SendMessageW(control, EM_SETSEL, 0, -1);
    return;
  }
}

bool TSDIAppWindow::TranslateDialogKey(MSG& message) {
  if (!window_ || !Within(window_, message.hwnd)) return false;
  if (message.message == WM_KEYDOWN && !KeyDown(VK_MENU) && !KeyDown(VK_CONTROL)) {
    if (message.wParam == VK_TAB) {
      // Focus rectangles may be hidden until the keyboard is used, so Tab turns them on.
      SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
      // Tab follows MainWindowTabOrder here; the dialog manager would go by the order of the
      // windows.
      MoveFocus(GetFocus(), !KeyDown(VK_SHIFT));
      return true;
    }
    HWND colors = Control(TComponent::ColorBox1);
    // Enter on the closed list reports the custom entry as if picked from the list; being selected
    // already, it would cause no CBN_SELCHANGE.
    if (message.wParam == VK_RETURN && GetFocus() == colors &&
        !SendMessageW(colors, CB_GETDROPPEDSTATE, 0, 0) &&
        SendMessageW(colors, CB_GETCURSEL, 0, 0) == kCustomColorEntry) {
      Input([&] { form_.ColorEntryChosen(kCustomColorEntry, true); });
      MirrorValue(TComponent::ColorBox1);
      return true;
    }
  }
  // IsDialogMessageW also translates and dispatches the messages it accepts, so after true the
  // loop must not dispatch them again.
  return IsDialogMessageW(window_, &message) != FALSE;
}

}  // namespace routemill
