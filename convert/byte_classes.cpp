#include "convert/byte_classes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace routemill {

TByteClasses ClassifyBytesOneByOne(const char* bytes) {
  TByteClasses classes;
  for (std::size_t i = 0; i < kClassifiedBytes; ++i) {
    std::uint64_t& digits = i < 64 ? classes.Digits.Low : classes.Digits.High;
    std::uint64_t& separators = i < 64 ? classes.Separators.Low : classes.Separators.High;
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    if (bytes[i] >= '0' && bytes[i] <= '9') digits |= bit;
    if (bytes[i] == ',' && bytes[i + 1] == ' ') separators |= bit;
  }
  return classes;
}

#if defined(__SSE2__)
static_assert(kClassifiedBytes == 6 * 16);

TByteClasses ClassifyBytes(const char* bytes) {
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
#else
TByteClasses ClassifyBytes(const char* bytes) { return ClassifyBytesOneByOne(bytes); }
#endif

}  // namespace routemill
