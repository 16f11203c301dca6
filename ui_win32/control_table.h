#pragma once
// The standard controls of a window, made from a table of their designer names, kinds, parents,
// places and captions. Places are in pixels at 96 pixels per inch and are scaled for the DPI of
// the window's monitor; each control carries its designer name and is found by it.
#include <windows.h>

#include <span>
#include <string_view>
#include <vector>

namespace routemill {

enum class TControlKind {
  Group,          // a group box that holds controls
  Panel,          // a panel with a raised bevel that holds controls, hidden at first
  SunkenPanel,    // a panel with a lowered outer bevel that holds controls
  Label,          // one line; as wide as its text needs at least
  WrappedLabel,   // broken into lines at its width
  Icon,           // the program's icon at its natural size
  Edit,           // single line, no length limit
  Memo,           // several lines, word wrap, no scroll bars, Enter starts a new line
  PushButton,     // takes the default frame while it has the focus, so Enter clicks it
  DefaultButton,  // the window's default button
  CheckBox,       // shows the state it is told; a click only reports itself
  ColorList,      // owner-drawn drop-down list without edit part
  WidthList,      // drop-down list with an edit part
  TrackBar,       // horizontal slider, ticks below
};

struct TControlDesign {
  const char* Name;
  TControlKind Kind;
  const char* Parent;  // nullptr: the window itself
  int Left, Top, Width, Height;
  const char* Caption;  // UTF-8; nullptr for none
};

// Rows of a drop-down list: how many show at once and how high each is, in pixels at 96 DPI.
struct TListRows {
  int Visible;
  int Height;
};

// Pixels at 96 DPI as pixels at the given DPI.
inline int Scale(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

// A font of the given face and size in points for the DPI.
HFONT CreatePointFont(const wchar_t* face, int points, UINT dpi);

class TControlTable {
 public:
  // Control identifiers start here, above those the dialog keys use (IDOK, IDCANCEL).
  static constexpr int kFirstId = 1000;

  TControlTable() = default;
  TControlTable(const TControlTable&) = delete;
  TControlTable& operator=(const TControlTable&) = delete;
  ~TControlTable();

  // Makes the controls in table order: a parent comes before its children, and of two siblings
  // the earlier lies above the later; labels and icons lie below the other controls.
  void Create(HWND window, std::span<const TControlDesign> designs);
  // Places and sizes every control for the DPI and gives it the font.
  void Layout(UINT dpi, HFONT font);

  // The control of the given designer name, nullptr when there is none.
  HWND Named(std::string_view name) const;
  // The designer name of a control of the table, nullptr when it is none of them.
  const TControlDesign* DesignOf(HWND control) const;
  const TControlDesign* DesignOfId(int id) const;

  // The rows of a drop-down list, taken by the next Layout.
  void SetListRows(HWND list, TListRows rows);

 private:
  struct TEntry {
    const TControlDesign* Design;
    HWND Handle;
    HWND Frame;  // a group box's frame with its caption
    HICON Icon;  // the picture of an icon control, loaded for the DPI
  };
  std::vector<TEntry> entries_;
  std::vector<std::pair<HWND, TListRows>> list_rows_;
};

}  // namespace routemill
