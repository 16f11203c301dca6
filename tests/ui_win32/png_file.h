#pragma once
// Pictures of windows as PNG files.
#include <windows.h>

#include <string>

namespace routemill::testing {

// The client area of a shown window as drawn on the screen, with its child controls. Written as
// an uncompressed RGB PNG file; false when it could not be taken or written.
bool SaveClientArea(HWND window, const std::string& path);

}  // namespace routemill::testing
