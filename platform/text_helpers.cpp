/*
 * Trims text, compares it without regard to ASCII case and measures UTF-8 sequences. The trimming
 * functions return views into the caller's characters, so that text must outlive the result.
 */
#include "platform/text_helpers.h"

#include <algorithm>

namespace routemill {

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
  return TrimmedRight(TrimmedLeft(text, blanks), blanks);
}

std::string_view TrimmedLeft(std::string_view text, std::string_view blanks) {
  const auto first = text.find_first_not_of(blanks);
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view TrimmedRight(std::string_view text, std::string_view blanks) {
  const auto last = text.find_last_not_of(blanks);
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Reads the first byte without a check, so text must not be empty.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t* ill_formed_length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  // Stays 0 for bytes that can't lead a sequence: 0x80 to 0xC1 and 0xF5 and above. The loop below
  // then doesn't run, and the ill-formed part is that one byte.
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  }
  // Counts the leading bytes that fit so far. For E2 82 41 the length is 3, but 41 is no
  // continuation byte, so good stops at 2: the result is 0 and the ill-formed length 2.
  std::size_t good = 1;
  while (good < length && good < text.size() && byte(good) >= (good == 1 ? low : 0x80) &&
         byte(good) <= (good == 1 ? high : 0xBF)) {
    ++good;
  }
  if (length != 0 && good == length) return length;
  if (ill_formed_length != nullptr) *ill_formed_length = good;
  return 0;
}

}  // namespace routemill
