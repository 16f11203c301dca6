#pragma once
// Character steps through UTF-8 text for the regular-expression facility. A byte that does not
// begin a valid sequence counts as one character of its own, the way the matcher skips it.
#include <cstddef>
#include <string_view>

namespace routemill::regex_utf8 {

// Bytes of the character at pos: 1 to 4 for a valid sequence, 1 for an invalid byte.
inline std::size_t CharLength(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(pos);
  std::size_t length = 0;
  unsigned value = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07;
  } else {
    return 1;
  }
  if (pos + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return 1;
    value = (value << 6) | (byte(pos + i) & 0x3F);
  }
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (overlong || surrogate || value > 0x10FFFF) return 1;
  return length;
}

// Characters in the first `bytes` bytes of text.
inline std::size_t CharCount(std::string_view text, std::size_t bytes) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < bytes && pos < text.size(); pos += CharLength(text, pos)) {
    ++count;
  }
  return count;
}

}  // namespace routemill::regex_utf8
