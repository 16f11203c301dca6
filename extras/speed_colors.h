#pragma once
// Speed classes of 10 km/h each, coloured from green (standing) to red (fastest).
#include <string>
#include <string_view>

namespace routemill {

inline constexpr int kSpeedClassKmh = 10;
// The last class holds every speed from 130 km/h up.
inline constexpr int kSpeedClassCount = 14;

// The class of a speed in km/h (a record's field 6); a text that is no number counts as 0.
int SpeedClassOf(std::string_view speed_kmh);

// The class's name in the document: "30-40 km/h", and "from 130 km/h" for the last.
std::string SpeedClassName(int speed_class);

// The class's KML colour text (alpha, blue, green, red) with the settings' transparency: the hue
// runs evenly from green for the first class to red for the last.
std::string SpeedClassColorText(int speed_class, int transparency);

}  // namespace routemill
