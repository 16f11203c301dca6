#pragma once
// The numbers that the texts of a track's records hold.
#include <charconv>
#include <optional>
#include <string_view>

namespace routemill {

// The value of text when the whole of it is a number as std::from_chars reads one (which takes
// "inf" and "nan" too); nothing for any other text, the empty one included.
inline std::optional<double> NumberOfText(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace routemill
