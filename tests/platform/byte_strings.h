#pragma once
// Byte strings for the tests of the code-page layers: hex dumps for failure messages, and the
// samples whose round trip through UTF-16 must be exact.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace routemill {

// The bytes as hex, for failure messages.
inline std::string Hex(std::string_view bytes) {
  std::string text;
  char digits[4];
  for (const unsigned char byte : bytes) {
    std::snprintf(digits, sizeof digits, "%02X ", byte);
    text += digits;
  }
  return text;
}

// Byte strings whose round trip through UTF-16 must be exact: every single byte, every pair of
// bytes, and UTF-8 sequences that are overlong, encode surrogates, lie above U+10FFFF or are cut
// off, next to valid ones of each length.
inline std::vector<std::string> RoundTripSamples() {
  std::vector<std::string> samples;
  for (int first = 0; first < 256; ++first) {
    samples.push_back(std::string(1, static_cast<char>(first)));
    for (int second = 0; second < 256; ++second)
      samples.push_back({static_cast<char>(first), static_cast<char>(second)});
  }
  for (const char* sequence :
       {"\xC0\x80", "\xC1\xBF", "\xE0\x80\xAF", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "\xED\xA0\x80",
        "\xED\xBF\xBF", "\xED\xA0\xBD\xED\xB8\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80",
        "\xFF\xFE", "\xE2\x82", "\xF0\x9F\x98", "x\xE2\x82y\xF0\x9F",
        "\xC3\x9C\xE2\x82\xAC\xF0\x9F\x98\x80\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF",
        // multi-byte charsets: GB18030 four-byte forms, whole and cut off; EUC-JP three bytes
        "\x81\x30\x81\x30", "\x90\x30\x81\x30", "\x81\x30\x81", "\x8F\xB0\xA1", "\x8F\xB0"}) {
    samples.push_back(sequence);
  }
  return samples;
}

inline void ExpectEveryRoundTripExact(const char* what, auto decode, auto encode) {
  int failures = 0;
  for (const std::string& bytes : RoundTripSamples()) {
    const std::u16string text = decode(bytes);
    const std::string back = encode(text);
    if (back == bytes) continue;
    ADD_FAILURE() << what << ": " << Hex(bytes) << "came back as " << Hex(back);
    if (++failures == 10) return;
  }
}

}  // namespace routemill
