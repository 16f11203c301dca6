#pragma once
// The values of the converter's options as their texts on the command line give them. Texts are
// in the system's code page, as the arguments of the program are.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "convert/conversion_settings.h"
#include "extras/output_options.h"

namespace routemill {

// A name of the window's colour list (letter case of ASCII letters not counting), "#RRGGBB", or
// a colour number as the settings file holds it ("255", "-16777201", "$FF"); nothing for any
// other text.
std::optional<std::int32_t> ColorOfArgument(std::string_view text);

// "YYYY-MM-DD" naming a day of the calendar.
std::optional<TTrackDate> DateOfArgument(std::string_view text);

// The description with its line breaks as CR LF, as the window holds them.
std::string DescriptionOfArgument(std::string_view text);

// The texts of an option that names one of a few values, and the value each names (the output
// formats have a table of their own: extras/output_format.h).
template <typename TValue>
using TNamedValues = std::array<std::pair<std::string_view, TValue>, 3>;

inline constexpr TNamedValues<THeightMode> kHeightModeArguments{{
    {"altitude", THeightMode::hmAltitude},
    {"speed", THeightMode::hmSpeed},
    {"clamped", THeightMode::hmClamped},
}};

// The texts, in their order, for the parser to admit.
template <typename TValue>
std::vector<std::string> ArgumentTexts(const TNamedValues<TValue>& named) {
  std::vector<std::string> texts;
  for (const auto& [text, value] : named) texts.emplace_back(text);
  return texts;
}

// The value a text of the table names (the parser admits no other text).
template <typename TValue>
TValue ValueOfArgument(const TNamedValues<TValue>& named, std::string_view text) {
  for (const auto& [name, value] : named) {
    if (name == text) return value;
  }
  return named.front().second;
}

// The names of the output formats, in their order, for the parser to admit.
std::vector<std::string> OutputFormatArgumentTexts();

// The help of --format: "kml (default), kmz, gpx or geojson".
std::string OutputFormatHelp();

// The format a name of OutputFormatArgumentTexts() names (the parser admits no other name).
const TOutputFormat& OutputFormatOfArgument(std::string_view text);

}  // namespace routemill
