#pragma once
// The line breaks of a track: CR LF, a CR alone and an LF alone each end a line.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace routemill {

// The position of the first CR or LF at or after from, or text.size(). Eight bytes are tested
// at a time: a byte equal to CR or LF becomes zero after the XOR, and the lowest zero byte of a
// word is found exactly by the borrow trick (false marks appear only above a true one).
inline std::size_t FindLineBreak(std::string_view text, std::size_t from) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  const auto zero_bytes = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighBits; };
  if constexpr (std::endian::native == std::endian::little) {
    for (; from + 8 <= text.size(); from += 8) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + from, sizeof word);
      const std::uint64_t marks =
          zero_bytes(word ^ (kOnes * '\r')) | zero_bytes(word ^ (kOnes * '\n'));
      if (marks != 0) return from + static_cast<std::size_t>(std::countr_zero(marks) / 8);
    }
  }
  while (from < text.size() && text[from] != '\r' && text[from] != '\n') ++from;
  return from;
}

// The position after the line break at position (a CR, an LF or a CR LF pair), or position
// itself at the end of the text.
inline std::size_t AfterLineBreak(std::string_view text, std::size_t position) {
  if (position < text.size() && text[position] == '\r') ++position;
  if (position < text.size() && text[position] == '\n') ++position;
  return position;
}

}  // namespace routemill
