#pragma once
// Character steps through UTF-8 text for the regular-expression facility. A byte that does not
// begin a valid sequence counts as one character of its own, the way the matcher skips it.
#include <cstddef>
#include <string_view>

#include "platform/text_helpers.h"

namespace routemill::regex_utf8 {

// Bytes of the character at pos: 1 to 4 for a valid sequence, 1 for an invalid byte.
inline std::size_t CharLength(std::string_view text, std::size_t pos) {
  const std::size_t length = Utf8SequenceLength(text.substr(pos));
  return length == 0 ? 1 : length;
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
