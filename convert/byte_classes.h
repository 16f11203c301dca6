#pragma once
// Which bytes at the start of a line are digits, and where a comma and a space follow each other,
// as bit masks (bit i for byte i). The record's fields are checked from these masks: the checks
// of the fields do not wait for each other, as a byte-by-byte pass would.
#include <cstddef>
#include <cstdint>

namespace routemill {

// The bytes classified. Reading them takes one byte more (the space of a separator).
inline constexpr std::size_t kClassifiedBytes = 96;

// Bits 0-63 in Low, 64-95 in High.
struct TByteMask {
  std::uint64_t Low = 0;
  std::uint64_t High = 0;

  // The 64 bits from position on.
  std::uint64_t From(std::size_t position) const {
    if (position == 0) return Low;
    if (position < 64) return (Low >> position) | (High << (64 - position));
    return High >> (position - 64);
  }
  bool Has(std::size_t position) const { return (From(position) & 1) != 0; }
  bool operator==(const TByteMask&) const = default;
};

struct TByteClasses {
  TByteMask Digits;
  TByteMask Separators;  // ", "
  bool operator==(const TByteClasses&) const = default;
};

// The classes of the kClassifiedBytes bytes at bytes, one byte at a time.
TByteClasses ClassifyBytesOneByOne(const char* bytes);

// The same, sixteen bytes at a time where the processor can. Inline: it runs once a line.
inline TByteClasses ClassifyBytes(const char* bytes);

}  // namespace routemill

#if defined(__SSE2__)
#include <emmintrin.h>

namespace routemill {

static_assert(kClassifiedBytes == 6 * 16);

inline TByteClasses ClassifyBytes(const char* bytes) {
  std::uint64_t digits[6], separators[6];
  for (std::size_t chunk = 0; chunk < 6; ++chunk) {
    const char* const at = bytes + 16 * chunk;
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
    // A digit is a byte whose distance above '0', taken unsigned, is at most 9.
    const __m128i above_zero = _mm_sub_epi8(here, _mm_set1_epi8('0'));
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(above_zero, _mm_set1_epi8(9)), above_zero);
    const __m128i separator = _mm_and_si128(_mm_cmpeq_epi8(here, _mm_set1_epi8(',')),
                                            _mm_cmpeq_epi8(next, _mm_set1_epi8(' ')));
    digits[chunk] = static_cast<std::uint16_t>(_mm_movemask_epi8(digit));
    separators[chunk] = static_cast<std::uint16_t>(_mm_movemask_epi8(separator));
  }
  const auto join = [](const std::uint64_t (&parts)[6]) {
    return TByteMask{parts[0] | parts[1] << 16 | parts[2] << 32 | parts[3] << 48,
                     parts[4] | parts[5] << 16};
  };
  return {join(digits), join(separators)};
}

}  // namespace routemill
#else
namespace routemill {
inline TByteClasses ClassifyBytes(const char* bytes) { return ClassifyBytesOneByOne(bytes); }
}  // namespace routemill
#endif
