#pragma once
// The values of the converter's options as their texts on the command line give them. Texts are
// in the system's code page, as the arguments of the program are.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "convert/conversion_settings.h"
#include "convert/output_options.h"

namespace routemill {

// A name of the window's colour list (letter case of ASCII letters not counting), "#RRGGBB", or
// a colour number as the settings file holds it ("255", "-16777201", "$FF"); nothing for any
// other text.
std::optional<std::int32_t> ColorOfArgument(std::string_view text);

// "YYYY-MM-DD" naming a day of the calendar.
std::optional<TTrackDate> DateOfArgument(std::string_view text);

// The description with its line breaks as CR LF, as the window holds them.
std::string DescriptionOfArgument(std::string_view text);

// "altitude", "speed" or "clamped" (the parser admits no other text).
THeightMode HeightModeOfArgument(std::string_view text);

// "kml", "kmz" or "gpx" (the parser admits no other text).
TOutputFormat OutputFormatOfArgument(std::string_view text);

}  // namespace routemill
