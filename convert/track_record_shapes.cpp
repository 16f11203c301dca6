#include "convert/track_record_shapes.h"

#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace routemill {

#if defined(__SSE2__) && defined(__x86_64__)
namespace {

// Kept shapes, found by their hash; a shape whose place another took is matched again.
constexpr std::size_t kShapeCount = 1024;
// Lines whose first byte below 32 comes within this many bytes have a shape.
constexpr std::size_t kShapeBytes = 96;
constexpr std::size_t kChunks = kShapeBytes / 16;
static_assert(kShapeBytes % 16 == 0 && kShapeBytes <= kRecordReadBytes);
constexpr std::uint8_t kNoShape = 0xFF;

// kShapeBytes bytes 0xFF, then as many bytes 0: read from kShapeBytes - n on, the mask that keeps
// the first n bytes.
alignas(16) constexpr std::array<unsigned char, 2 * kShapeBytes> kKeep = [] {
  std::array<unsigned char, 2 * kShapeBytes> keep{};
  for (std::size_t i = 0; i < kShapeBytes; ++i) keep[i] = 0xFF;
  return keep;
}();

// A line's shape as it is compared: the bytes up to its end, digits as '0', bytes 0 after it.
struct TLineShape {
  __m128i Chunks[kChunks];
  int End = -1;  // the position of the first byte below 32; -1 when none is within kShapeBytes
};

// Reads kShapeBytes bytes at line.
TLineShape ShapeOf(const char* line) {
  TLineShape shape;
  std::uint64_t low = 0, high = 0;  // bytes below 32, bit i for byte i
  for (std::size_t chunk = 0; chunk < kChunks; ++chunk) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + 16 * chunk));
    // A digit is a byte whose distance above '0', taken unsigned, is at most 9.
    const __m128i above_zero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(above_zero, _mm_set1_epi8(9)), above_zero);
    shape.Chunks[chunk] = _mm_sub_epi8(bytes, _mm_and_si128(digit, above_zero));
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(31)), bytes);
    const auto marks = static_cast<std::uint64_t>(_mm_movemask_epi8(control));
    (chunk < 4 ? low : high) |= marks << (16 * (chunk % 4));
  }
  if (low == 0 && high == 0) return shape;
  shape.End = low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(high);
  const unsigned char* const keep = kKeep.data() + kShapeBytes - (shape.End + 1);
  for (std::size_t chunk = 0; chunk < kChunks; ++chunk) {
    shape.Chunks[chunk] = _mm_and_si128(
        shape.Chunks[chunk], _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep + 16 * chunk)));
  }
  return shape;
}

// The chunks folded into one, each shifted by its own count: the same bytes in another chunk
// change other bits.
std::size_t PlaceOf(const TLineShape& shape) {
  __m128i folded = shape.Chunks[0];
  for (std::size_t chunk = 1; chunk < kChunks; ++chunk)
    folded = _mm_xor_si128(folded, _mm_slli_epi64(shape.Chunks[chunk], static_cast<int>(chunk)));
  const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(folded));
  const auto high =
      static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(folded, folded)));
  const std::uint64_t hash = low * 0x9E3779B97F4A7C15u ^ high * 0xC2B2AE3D27D4EB4Fu;
  return static_cast<std::size_t>(hash >> 54) % kShapeCount;
}

// The next line's position, for a line whose first byte below 32 lies at at.
std::size_t AfterLineEnd(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  if (text[at] != '\r' && text[at] != '\n') at = FindLineBreak(text, at);
  return AfterLineBreak(text, at);
}

}  // namespace

struct TTrackRecordShapes::TShape {
  __m128i Chunks[kChunks];
  std::uint8_t End = kNoShape;  // kNoShape: no shape kept here
  bool Matches = false;
  std::uint8_t Groups[6][2];  // offset and size of each group
};

TTrackRecordShapes::TTrackRecordShapes() : shapes_(new TShape[kShapeCount]) {}
TTrackRecordShapes::~TTrackRecordShapes() = default;

std::size_t TTrackRecordShapes::MatchLine(std::string_view text, std::size_t position,
                                          TTrackRecordGroups& groups) {
  const char* const line = text.data() + position;
  const TLineShape shape = ShapeOf(line);
  if (shape.End < 0) return MatchTrackLine(text, position, groups);
  TShape& kept = shapes_[PlaceOf(shape)];
  __m128i same = _mm_cmpeq_epi8(shape.Chunks[0], kept.Chunks[0]);
  for (std::size_t chunk = 1; chunk < kChunks; ++chunk)
    same = _mm_and_si128(same, _mm_cmpeq_epi8(shape.Chunks[chunk], kept.Chunks[chunk]));
  const std::size_t end = position + static_cast<std::size_t>(shape.End);
  std::string_view* const fields[6] = {&groups.Longitude, &groups.Latitude, &groups.Altitude,
                                       &groups.Speed,     &groups.Time,     &groups.Satellites};
  if (_mm_movemask_epi8(same) != 0xFFFF || kept.End != shape.End) {
    for (std::size_t chunk = 0; chunk < kChunks; ++chunk) kept.Chunks[chunk] = shape.Chunks[chunk];
    kept.End = static_cast<std::uint8_t>(shape.End);
    kept.Matches = MatchTrackRecordAt(line, groups);
    if (kept.Matches) {
      for (std::size_t i = 0; i < 6; ++i) {
        kept.Groups[i][0] = static_cast<std::uint8_t>(fields[i]->data() - line);
        kept.Groups[i][1] = static_cast<std::uint8_t>(fields[i]->size());
      }
    }
    return AfterLineEnd(text, end);
  }
  const auto group = [&](std::size_t i) -> std::string_view {
    return {line + kept.Groups[i][0], kept.Groups[i][1]};
  };
  if (kept.Matches) {
    groups = {group(0), group(1), group(2), group(3), group(4), group(5)};
  } else {
    groups = {};
  }
  return AfterLineEnd(text, end);
}

#else

struct TTrackRecordShapes::TShape {};
TTrackRecordShapes::TTrackRecordShapes() = default;
TTrackRecordShapes::~TTrackRecordShapes() = default;

std::size_t TTrackRecordShapes::MatchLine(std::string_view text, std::size_t position,
                                          TTrackRecordGroups& groups) {
  return MatchTrackLine(text, position, groups);
}

#endif

}  // namespace routemill
