#pragma once
// The icons that the desktop association installs, as PNG bytes built into the program.
#include <string_view>

namespace routemill {

// The track-file icon and the program icon in 16 or 32 pixels.
std::string_view TrackIconPng(int size);
std::string_view ProgramIconPng(int size);

}  // namespace routemill
