/*
 * Turns a table of component designs into Win32 child windows and places them for a given DPI and
 * font. Create makes one window per design, in table order, and settles which lies above which;
 * Layout then scales the designed bounds, widens them for captions and sets fonts, icons and list
 * heights, and can be repeated for each new DPI or font. Groups and panels are containers of a
 * class registered here, which pass their children's messages on to the top-level window. Lookups
 * by name, handle or id go through the same entries_, whose order also gives the control ids.
 */
#include "ui_win32/control_table.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "ui_win32/wide_text.h"

namespace routemill {
namespace {

constexpr wchar_t kContainerClass[] = L"RoutemillContainer";

// A group box or panel: it holds controls, draws its bevel and hands its children's
// notifications to the window it belongs to.
LRESULT CALLBACK ContainerProc(HWND container, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_HSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      // GA_ROOT skips containers in between, so a control in a nested panel reaches the top-level
      // window in one step. The result has to be passed back, as the colour messages return a
      // brush and an owner-drawn control may depend on the answer.
      return SendMessageW(GetAncestor(container, GA_ROOT), message, wparam, lparam);
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      PAINTSTRUCT paint{};
      // WM_PRINTCLIENT brings its own device context in wparam; BeginPaint and EndPaint belong to
      // WM_PAINT alone.
      HDC dc = message == WM_PAINT ? BeginPaint(container, &paint) : reinterpret_cast<HDC>(wparam);
      // Create stores the bevel in the window's user data. A group has none stored, so the value
      // is 0 and nothing is drawn: its frame is a window of its own.
      if (const auto edge = static_cast<UINT>(GetWindowLongPtrW(container, GWLP_USERDATA))) {
        RECT area;
        GetClientRect(container, &area);
        DrawEdge(dc, &area, edge, BF_RECT);
      }
      if (message == WM_PAINT) EndPaint(container, &paint);
      return 0;
    }
    default:
      return DefWindowProcW(container, message, wparam, lparam);
  }
}

// A group box's frame leaves its inside unpainted; it lies below the group's controls and fills
// what they leave free with the group's background.
LRESULT CALLBACK GroupFrameProc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                DWORD_PTR) {
  if (message == WM_ERASEBKGND) {
    RECT area;
    GetClientRect(frame, &area);
    FillRect(reinterpret_cast<HDC>(wparam), &area, GetSysColorBrush(COLOR_BTNFACE));
    // TRUE tells Windows that the background is done, so it is not erased a second time.
    return TRUE;
  }
  return DefSubclassProc(frame, message, wparam, lparam);
}

void RegisterContainerClass(HINSTANCE instance) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  // Registering a class name twice fails, so a later table in the same program finds the class
  // here and leaves.
  if (GetClassInfoExW(instance, kContainerClass, &existing)) return;
  WNDCLASSEXW container{};
  container.cbSize = sizeof(container);
  container.lpfnWndProc = ContainerProc;
  container.hInstance = instance;
  container.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // Windows takes a system colour as a class background in the form of its index plus one.
  container.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  container.lpszClassName = kContainerClass;
  RegisterClassExW(&container);
}

struct TWindowKind {
  const wchar_t* Class;
  DWORD Style;
  DWORD ExStyle;
};

// Every kind but the panel that is hidden at first is visible.
TWindowKind KindOf(TComponentKind kind) {
  switch (kind) {
    case TComponentKind::Group:
    case TComponentKind::Panel:
    case TComponentKind::SunkenPanel:
      return {kContainerClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    case TComponentKind::Label:
      return {WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case TComponentKind::WrappedLabel:
      return {WC_STATICW, SS_LEFT | SS_NOPREFIX, 0};
    case TComponentKind::Icon:
      return {WC_STATICW, SS_ICON, 0};
    case TComponentKind::Edit:
      return {WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case TComponentKind::Memo:
      // ES_WANTRETURN lets Enter start a new line in the memo; otherwise the dialog key handling
      // would take it for the default button.
      return {WC_EDITW, WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
              WS_EX_CLIENTEDGE};
    case TComponentKind::PushButton:
      return {WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0};
    case TComponentKind::DefaultButton:
      return {WC_BUTTONW, WS_TABSTOP | BS_DEFPUSHBUTTON, 0};
    case TComponentKind::CheckBox:
      // BS_CHECKBOX, unlike BS_AUTOCHECKBOX, does not change its mark on a click: the owner has to
      // set the state.
      return {WC_BUTTONW, WS_TABSTOP | BS_CHECKBOX, 0};
    case TComponentKind::ColorList:
      return {WC_COMBOBOXW,
              WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0};
    case TComponentKind::WidthList:
      return {WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_SORT, 0};
    case TComponentKind::TrackBar:
      return {TRACKBAR_CLASSW, WS_TABSTOP | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS | TBS_FIXEDLENGTH,
              0};
  }
  return {WC_STATICW, 0, 0};
}

UINT EdgeOf(TComponentKind kind) {
  if (kind == TComponentKind::Panel) return BDR_RAISEDINNER;
  if (kind == TComponentKind::SunkenPanel) return BDR_SUNKENOUTER;
  return 0;
}

// Measures a single line. The font is selected explicitly, so the result does not depend on the
// one the control has, and the old object goes back before the context is released.
SIZE TextExtent(HWND control, HFONT font) {
  const std::wstring text = WindowText(control);
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return extent;
}

// The room the control's caption needs in the font: width and height.
SIZE CaptionRoom(HWND control, const TComponentDesign& design, HFONT font, UINT dpi) {
  if (!design.Caption) return {0, 0};
  const SIZE text = TextExtent(control, font);
  switch (design.Kind) {
    case TComponentKind::Label:
      return text;
    case TComponentKind::PushButton:
    case TComponentKind::DefaultButton:
      return {text.cx + Scale(kButtonTextMargin, dpi), text.cy};
    case TComponentKind::CheckBox:
      // The box and the gap are scaled while the text is not, because its width is already in
      // pixels of the scaled font.
      return {Scale(kCheckBoxIndicator + kCheckBoxSpacing + 2, dpi) + text.cx, text.cy};
    default:
      // Other kinds ask for no room for a caption, even if they have one.
      return {0, 0};
  }
}

// The widest entry of a list in the font, in pixels.
int WidestEntry(HWND list, HFONT font) {
  HDC dc = GetDC(list);
  HGDIOBJ old = SelectObject(dc, font);
  int widest = 0;
  const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    // One character more than the reported length, for the terminating null that CB_GETLBTEXT
    // writes too.
    std::wstring text(static_cast<std::size_t>(SendMessageW(list, CB_GETLBTEXTLEN, index, 0)) + 1,
                      L'\0');
    const auto length =
        SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(length), &extent);
    widest = std::max(widest, static_cast<int>(extent.cx));
  }
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  return widest;
}

int WindowHeight(HWND window) {
  RECT area;
  GetWindowRect(window, &area);
  return area.bottom - area.top;
}

}  // namespace

HFONT CreatePointFont(const wchar_t* face, int points, UINT dpi) {
  // A negative height asks for the height of the characters without the internal leading. For 8
  // points, 96 DPI gives -11 and 144 DPI gives -16.
  return CreateFontW(-MulDiv(points, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                     FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

void TControlTable::Create(HWND window, std::span<const TComponentDesign> designs) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
  RegisterContainerClass(instance);
  for (const TComponentDesign& design : designs) {
    // Named searches the entries made so far, so a container has to stand before its children in
    // the table. Otherwise the parent would be null, and a child window cannot be created without
    // one.
    HWND parent = design.Parent ? Named(design.Parent) : window;
    const TWindowKind kind = KindOf(design.Kind);
    // The id is the entry's index plus kFirstId, which DesignOfId reverses. Entries must therefore
    // stay in the order in which they were added.
    const int id = kFirstId + static_cast<int>(entries_.size());
    const std::wstring caption = design.Caption ? FromUtf8(design.Caption) : std::wstring();
    HWND control =
        CreateWindowExW(kind.ExStyle, kind.Class, caption.c_str(),
                        WS_CHILD | WS_CLIPSIBLINGS |
                            (design.Kind == TComponentKind::Panel ? 0 : WS_VISIBLE) | kind.Style,
                        design.Left, design.Top, design.Width, design.Height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (const UINT edge = EdgeOf(design.Kind))
      SetWindowLongPtrW(control, GWLP_USERDATA, static_cast<LONG_PTR>(edge));
    // A limit of 0 raises the length of the text to the largest the control can take, instead of
    // its default limit.
    if (design.Kind == TComponentKind::Edit || design.Kind == TComponentKind::Memo)
      SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
    if (design.Kind == TComponentKind::TrackBar) SendMessageW(control, TBM_SETRANGE, FALSE, 0);
    // The entry keeps a pointer to the design, not a copy, so the table of designs must outlive
    // this object.
    entries_.push_back({&design, control, nullptr, nullptr});
  }
  // Of two siblings the later lies above; texts and pictures lie below the other controls of
  // their parent, so that a label reaching onto a field does not cover the field's border.
  for (const TEntry& entry : entries_)
    SetWindowPos(entry.Handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // A second pass is needed, since the first has just raised each entry in turn, texts and icons
  // included.
  for (const TEntry& entry : entries_) {
    const TComponentKind kind = entry.Design->Kind;
    if (kind == TComponentKind::Label || kind == TComponentKind::WrappedLabel ||
        kind == TComponentKind::Icon)
      SetWindowPos(entry.Handle, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // A group box's frame lies below the controls it holds.
  for (TEntry& entry : entries_) {
    if (entry.Design->Kind != TComponentKind::Group) continue;
    // The frame is a child of the group's container and a sibling of the group's controls. It gets
    // no entry and no id, so the lookups below do not find it.
    entry.Frame = CreateWindowExW(0, WC_BUTTONW, FromUtf8(entry.Design->Caption).c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX, 0, 0,
                                  entry.Design->Width, entry.Design->Height, entry.Handle, nullptr,
                                  instance, nullptr);
    SetWindowSubclass(entry.Frame, GroupFrameProc, 0, 0);
  }
}

TControlTable::~TControlTable() {
  // Only the icons are released here: the child windows go with the window that holds them, and
  // the font belongs to the caller of Layout.
  for (const TEntry& entry : entries_) {
    if (entry.Icon) DestroyIcon(entry.Icon);
  }
}

// Has to come before Layout: a list without rows set here just gets its field height, with no room
// for the open list.
void TControlTable::SetListRows(HWND list, TListRows rows) { list_rows_.emplace_back(list, rows); }

// The program's icon at the natural size for the DPI; the entry keeps it.
void TControlTable::LoadProgramIcon(TEntry& entry, int size) {
  const auto instance =
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(entry.Handle, GWLP_HINSTANCE));
  // Loaded without LR_SHARED, so this icon is the entry's own and must be destroyed by it.
  const auto icon =
      static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, size, size, 0));
  SendMessageW(entry.Handle, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  // The old icon is destroyed only after the control has been given the new one.
  if (entry.Icon) DestroyIcon(entry.Icon);
  entry.Icon = icon;
}

// The rows of a drop-down list; the closed box is as high as designed (field), whatever its
// borders take. Returns the height of the box with its open list.
int TControlTable::LayoutList(HWND list, TComponentKind kind, int field, UINT dpi, HFONT font) {
  const auto rows = std::find_if(list_rows_.begin(), list_rows_.end(),
                                 [&](const auto& entry) { return entry.first == list; });
  if (rows == list_rows_.end()) return field;
  const int row_height = Scale(rows->second.Height, dpi);
  // Item 0 stands for the rows of the list, item -1 for the closed box's field.
  SendMessageW(list, CB_SETITEMHEIGHT, 0, row_height);
  SendMessageW(list, CB_SETMINVISIBLE, static_cast<WPARAM>(rows->second.Visible), 0);
  // The first call assumes borders of 6 pixels, the second corrects by what the box really
  // measures. With a field of 21, the first sets 15; if the box then measures 23, the second sets
  // 15 + 21 - 23 = 13, which brings it to 21.
  SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field - 6);
  SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
               field - 6 + field - WindowHeight(list));
  if (kind == TComponentKind::ColorList) {
    // The square, the gap and the name, the list's frame and its scroll bar.
    const int needed = row_height + 4 + WidestEntry(list, font) + Scale(6, dpi) +
                       GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);
    SendMessageW(list, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(needed), 0);
  }
  // A drop-down list's window height includes its open list: a field of 21 with 8 rows of 13 gives
  // 21 + 104 + 2 = 127.
  return field + rows->second.Visible * row_height + 2;
}

void TControlTable::Layout(UINT dpi, HFONT font) {
  // Table order matters here too: a container gets its new size before its children read its
  // client width for their fitting.
  for (TEntry& entry : entries_) {
    const TComponentDesign& design = *entry.Design;
    HWND control = entry.Handle;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const SIZE room = CaptionRoom(control, design, font, dpi);
    RECT parent{};
    GetClientRect(GetParent(control), &parent);
    // Always scaled from the designed numbers, never from the current size, so repeated layouts do
    // not add up rounding errors or earlier growth.
    const TBounds fitted = FittedBounds({Scale(design.Left, dpi), Scale(design.Top, dpi),
                                         Scale(design.Width, dpi), Scale(design.Height, dpi)},
                                        room.cx, room.cy, parent.right);
    int width = fitted.Width;
    int height = fitted.Height;
    switch (design.Kind) {
      case TComponentKind::Icon:
        // The icon is square at the system's size for the DPI, whatever width and height the
        // design gives.
        width = height = GetSystemMetricsForDpi(SM_CXICON, dpi);
        LoadProgramIcon(entry, width);
        break;
      case TComponentKind::TrackBar:
        SendMessageW(control, TBM_SETTHUMBLENGTH,
                     static_cast<WPARAM>(Scale(kTrackBarDesign.ThumbLength, dpi)), 0);
        break;
      case TComponentKind::ColorList:
      case TComponentKind::WidthList:
        height = LayoutList(control, design.Kind, height, dpi, font);
        break;
      default:
        break;
    }
    SetWindowPos(control, nullptr, fitted.Left, fitted.Top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame fills its container from the corner, so it takes the fitted size and needs the
    // font for its caption as well.
    if (entry.Frame) {
      SendMessageW(entry.Frame, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      SetWindowPos(entry.Frame, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
}

// Returns the first entry of that name, or nullptr if there is none; a caller with a name from
// outside the table has to allow for that.
HWND TControlTable::Named(std::string_view name) const {
  for (const TEntry& entry : entries_) {
    if (name == entry.Design->Name) return entry.Handle;
  }
  return nullptr;
}

const TComponentDesign* TControlTable::DesignOf(HWND control) const {
  for (const TEntry& entry : entries_) {
    if (entry.Handle == control) return entry.Design;
  }
  return nullptr;
}

const TComponentDesign* TControlTable::DesignOfId(int id) const {
  const int index = id - kFirstId;
  // Ids from other sources, such as menu or dialog commands, may fall outside the table and give
  // nullptr instead of a wrong entry.
  if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
  return entries_[static_cast<std::size_t>(index)].Design;
}

}  // namespace routemill
