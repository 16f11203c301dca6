#pragma once
// The standard controls of a window, made from its design (form/window_design.h). Places are in
// pixels at 96 pixels per inch and are scaled for the DPI of the window's monitor; each control
// carries its designer name and is found by it. A control whose caption does not fit its designed
// size in the window's font grows to fit it, keeping its place.
#include <windows.h>

#include <span>
#include <string_view>
#include <vector>

#include "form/window_design.h"

namespace routemill {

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

  // Makes the controls in design order: a parent comes before its children, and of two siblings
  // the later lies above the earlier; labels and icons lie below the other controls.
  void Create(HWND window, std::span<const TComponentDesign> designs);
  // Places and sizes every control for the DPI and gives it the font; the colour list's open
  // list is as wide as its widest entry.
  void Layout(UINT dpi, HFONT font);

  // The control of the given designer name, nullptr when there is none.
  HWND Named(std::string_view name) const;
  // The designer name of a control of the table, nullptr when it is none of them.
  const TComponentDesign* DesignOf(HWND control) const;
  const TComponentDesign* DesignOfId(int id) const;

  // The rows of a drop-down list, taken by the next Layout.
  void SetListRows(HWND list, TListRows rows);

 private:
  struct TEntry {
    const TComponentDesign* Design;
    HWND Handle;
    HWND Frame;  // a group box's frame with its caption
    HICON Icon;  // the picture of an icon control, loaded for the DPI
  };
  void LoadProgramIcon(TEntry& entry, int size);
  int LayoutList(HWND list, TComponentKind kind, int field, UINT dpi, HFONT font);

  std::vector<TEntry> entries_;
  std::vector<std::pair<HWND, TListRows>> list_rows_;
};

}  // namespace routemill
