#include "convert/track_record_shapes.h"

#include <bit>
#include <cstring>

namespace routemill {
namespace {

// Kept shapes, found by their hash; a shape whose place another took is matched again.
constexpr std::size_t kShapeCount = 1024;

// The classes of the bytes the match depends on; all zero in a place where no shape is kept.
struct TShapeKey {
  std::uint64_t Words[8] = {};
  bool operator==(const TShapeKey& other) const {
    return std::memcmp(Words, other.Words, sizeof Words) == 0;
  }
};

// The position of the eighth separator, or -1. Drops the first seven without a branch, as the
// word they lie in differs from line to line.
int EighthSeparator(const TByteMask& separators) {
  std::uint64_t low = separators.Low, high = separators.High;
  for (int dropped = 0; dropped < 7; ++dropped) {
    high &= high - static_cast<std::uint64_t>(low == 0);
    low &= low - 1;
  }
  if (low != 0) return std::countr_zero(low);
  return high != 0 ? 64 + std::countr_zero(high) : -1;
}

TShapeKey KeyOf(const TByteClasses& classes, int separator) {
  const std::size_t end = static_cast<std::size_t>(separator) + kShapeBytesAfterSeparators;
  const std::uint64_t low = end >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << end) - 1;
  const std::uint64_t high = end <= 64 ? 0 : (std::uint64_t{1} << (end - 64)) - 1;
  return {{classes.Digits.Low & low, classes.Digits.High & high, classes.Separators.Low & low,
           classes.Separators.High & high, classes.Dots.Low & low, classes.Dots.High & high,
           classes.Minus.Low & low, classes.Minus.High & high}};
}

// Each word is multiplied on its own: a chain of multiplications would make every line wait.
std::size_t PlaceOf(const TShapeKey& key) {
  constexpr std::uint64_t kFactors[8] = {
      0x9E3779B97F4A7C15u, 0xC2B2AE3D27D4EB4Fu, 0x165667B19E3779F9u, 0xD6E8FEB86659FD93u,
      0xFF51AFD7ED558CCDu, 0xC4CEB9FE1A85EC53u, 0x94D049BB133111EBu, 0xBF58476D1CE4E5B9u};
  std::uint64_t hash = 0;
  for (std::size_t i = 0; i < 8; ++i) hash ^= key.Words[i] * kFactors[i];
  return static_cast<std::size_t>(hash >> 54) % kShapeCount;
}

}  // namespace

struct TTrackRecordShapes::TShape {
  TShapeKey Key;  // all zero: no shape kept here
  bool Matches = false;
  // Offset and size of each group.
  std::uint8_t Longitude[2], Latitude[2], Altitude[2], Speed[2], Time[2], Satellites[2];
};

TTrackRecordShapes::TTrackRecordShapes() : shapes_(new TShape[kShapeCount]) {}
TTrackRecordShapes::~TTrackRecordShapes() = default;

bool TTrackRecordShapes::Match(const char* line, TTrackRecordGroups& groups) {
  const TByteClasses classes = ClassifyBytes(line);
  const int separator = EighthSeparator(classes.Separators);
  if (separator < 0) {
    groups = {};
    return false;
  }
  const TShapeKey key = KeyOf(classes, separator);
  TShape& shape = shapes_[PlaceOf(key)];
  if (!(shape.Key == key)) {
    shape.Key = key;
    shape.Matches = MatchTrackRecordAt(line, groups);  // classifies again: keeps classes in registers
    const auto keep = [&](std::uint8_t (&kept)[2], std::string_view group) {
      kept[0] = static_cast<std::uint8_t>(group.data() - line);
      kept[1] = static_cast<std::uint8_t>(group.size());
    };
    if (shape.Matches) {
      keep(shape.Longitude, groups.Longitude);
      keep(shape.Latitude, groups.Latitude);
      keep(shape.Altitude, groups.Altitude);
      keep(shape.Speed, groups.Speed);
      keep(shape.Time, groups.Time);
      keep(shape.Satellites, groups.Satellites);
    }
    return shape.Matches;
  }
  if (!shape.Matches) {
    groups = {};
    return false;
  }
  const auto group = [&](const std::uint8_t (&kept)[2]) {
    return std::string_view(line + kept[0], kept[1]);
  };
  groups = {group(shape.Longitude), group(shape.Latitude), group(shape.Altitude),
            group(shape.Speed),     group(shape.Time),     group(shape.Satellites)};
  return true;
}

}  // namespace routemill
