/*
 * Packs bytes into six-bit symbols and unpacks them again. Both directions shift their input into
 * an accumulator, take finished groups from its top and mask off what was taken, so it holds only
 * the few bits still waiting. The reverse table is built at compile time from the same alphabet,
 * which keeps the two directions in step.
 */
#include "settings/description_codec.h"

#include <array>

namespace routemill {
namespace {

constexpr std::array<int, 256> BuildSymbolValues() {
  std::array<int, 256> values{};
  values.fill(-1);
  for (size_t i = 0; i < kCodecAlphabet.size(); ++i) {
    values[static_cast<unsigned char>(kCodecAlphabet[i])] = static_cast<int>(i);
  }
  return values;
}
constexpr std::array<int, 256> kSymbolValues = BuildSymbolValues();

}  // namespace

std::string EncodeText(std::string_view text) {
  std::string result;
  result.reserve((text.size() * 8 + 5) / 6);
  unsigned accumulator = 0;
  int bits = 0;
  for (const char c : text) {
    accumulator = (accumulator << 8) | static_cast<unsigned char>(c);
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      result += kCodecAlphabet[accumulator >> bits];
      accumulator &= (1u << bits) - 1;
    }
  }
  // The last bits are filled up with zeros on the right: "A" (01000001) gives 010000 and 01, the
  // latter widened to 010000, so "QQ".
  if (bits > 0) result += kCodecAlphabet[accumulator << (6 - bits)];
  return result;
}

std::string DecodeText(std::string_view encoded) {
  std::string result;
  result.reserve(encoded.size() * 6 / 8);
  unsigned accumulator = 0;
  int bits = 0;
  for (const char c : encoded) {
    const int value = kSymbolValues[static_cast<unsigned char>(c)];
    if (value < 0) break;
    accumulator = (accumulator << 6) | static_cast<unsigned>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      result += static_cast<char>(accumulator >> bits);
      accumulator &= (1u << bits) - 1;
    }
  }
  return result;
}

}  // namespace routemill
