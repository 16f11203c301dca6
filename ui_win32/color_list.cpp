/*
 * Fills the line-colour list with names and paints its entries. The list holds only the names;
 * colours are looked up in ColorEntries() by item index at each drawing, so the list must keep the
 * order in which FillColorList added them. The custom entry's colour comes from the caller.
 */
#include "ui_win32/color_list.h"

#include "convert/color_entries.h"
#include "platform/system_colors.h"
#include "ui_win32/wide_text.h"

namespace routemill {
namespace {

// Colour values and COLORREF share their layout: red in the low byte.
COLORREF ShownColor(std::int32_t value) { return ResolveColorValue(value) & 0xFFFFFFu; }

void Fill(HDC dc, const RECT& area, COLORREF color) {
  SetDCBrushColor(dc, color);
  // The stock DC brush takes its colour from the DC, so no brush has to be made or deleted.
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace

void FillColorList(HWND list) {
  for (const TColorEntry& entry : ColorEntries()) {
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(FromUtf8(entry.Name).c_str()));
  }
}

void DrawColorEntry(const DRAWITEMSTRUCT& item, std::int32_t custom_color) {
  HDC dc = item.hDC;
  const RECT& area = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  Fill(dc, area, GetSysColor(selected && !disabled ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const auto entries = ColorEntries();
  // With no item to draw, itemID is the largest UINT and fails this test, so only the background
  // is painted.
  if (item.itemID < entries.size()) {
    const int index = static_cast<int>(item.itemID);
    // The square is as high as the entry, less a pixel above and below.
    RECT square = {area.left + 1, area.top + 1, area.left + (area.bottom - area.top) - 1,
                   area.bottom - 1};
    Fill(dc, square, ShownColor(index == kCustomColorEntry ? custom_color : entries[index].Value));
    FrameRect(dc, &square, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));

    RECT text = area;
    // In a 16 pixel row the square runs from 1 to 15 and the text starts at 19.
    text.left = square.right + 4;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(disabled   ? COLOR_GRAYTEXT
                                 : selected ? COLOR_HIGHLIGHTTEXT
                                            : COLOR_WINDOWTEXT));
    const std::wstring name = FromUtf8(entries[index].Name);
    DrawTextW(dc, name.c_str(), static_cast<int>(name.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) DrawFocusRect(dc, &area);
}

}  // namespace routemill
