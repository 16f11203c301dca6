#include "extras/speed_colors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "convert/kml_writer.h"

namespace routemill {
namespace {

constexpr int kLastClass = kSpeedClassCount - 1;

// The colour of a hue between 0 (red) and 120 degrees (green) at full saturation and value,
// red in the low byte as the settings hold colours.
std::int32_t ColorOfHue(double hue) {
  const double red = std::clamp(2 - hue / 60, 0.0, 1.0);
  const double green = std::clamp(hue / 60, 0.0, 1.0);
  const auto byte = [](double share) { return static_cast<std::int32_t>(std::lround(share * 255)); };
  return byte(red) | byte(green) << 8;
}

}  // namespace

int SpeedClassOf(std::string_view speed_kmh) {
  double speed = 0;
  std::from_chars(speed_kmh.data(), speed_kmh.data() + speed_kmh.size(), speed);
  if (!(speed > 0)) return 0;
  return static_cast<int>(std::min<double>(speed / kSpeedClassKmh, kLastClass));
}

std::string SpeedClassName(int speed_class) {
  const int from = speed_class * kSpeedClassKmh;
  if (speed_class >= kLastClass) return "from " + std::to_string(from) + " km/h";
  return std::to_string(from) + "-" + std::to_string(from + kSpeedClassKmh) + " km/h";
}

std::string SpeedClassColorText(int speed_class, int transparency) {
  const double hue = 120.0 * (kLastClass - std::clamp(speed_class, 0, kLastClass)) / kLastClass;
  return KmlColorText(ColorOfHue(hue), transparency);
}

}  // namespace routemill
