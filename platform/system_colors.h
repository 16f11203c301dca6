#pragma once
// The system colours that a colour value can refer to, and their current RGB values.
#include <cstdint>

namespace routemill {

// A colour value with the top byte set refers to a system colour: 0xFF000000 plus its index.
inline constexpr std::int32_t kSystemColorBase = static_cast<std::int32_t>(0xFF000000u);

// The RGB value (red in the low byte) of system colour index 0..30; 0 (black) for any other index.
std::uint32_t SystemColor(int index);

// The value a colour stands for now: a negative value is the current RGB value of the system
// colour its low byte names; any other value comes back as it is, its top byte included.
inline std::uint32_t ResolveColorValue(std::int32_t value) {
  return value < 0 ? SystemColor(value & 0xFF) : static_cast<std::uint32_t>(value);
}

}  // namespace routemill
