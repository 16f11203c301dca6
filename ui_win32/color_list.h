#pragma once
// The line-colour list as a Win32 control: an owner-drawn drop-down list whose entries show a
// colour square and a name.
#include <windows.h>

#include <cstdint>

namespace routemill {

// Puts the names of the colour entries into the list.
void FillColorList(HWND list);

// Draws an entry of the open list or the closed box's field: the entry's colour (the custom
// entry's is custom_color) as a framed square, then its name.
void DrawColorEntry(const DRAWITEMSTRUCT& item, std::int32_t custom_color);

}  // namespace routemill
