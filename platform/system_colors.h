#pragma once
// The current RGB values of the system colours that a colour value can refer to.
#include <cstdint>

namespace routemill {

// The RGB value (red in the low byte) of system colour index 0..30; 0 (black) for any other index.
std::uint32_t SystemColor(int index);

}  // namespace routemill
