#include "convert/track_selection.h"

#include <cstdint>
#include <cstring>

namespace routemill {
namespace {

constexpr std::string_view kNullCoordinate = "0.000000";
constexpr std::string_view kClampedHeight = "0";

std::uint64_t Word(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Texts of a few bytes compare faster in place than through a library call: one of eight bytes or
// more as its first and its last eight bytes.
bool SameText(std::string_view a, std::string_view b) {
  const std::size_t size = a.size();
  if (size != b.size()) return false;
  if (size >= 8) {
    return Word(a.data()) == Word(b.data()) &&
           Word(a.data() + size - 8) == Word(b.data() + size - 8);
  }
  for (std::size_t i = 0; i < size; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

bool IsNullPosition(const TTrackRecordGroups& groups) {
  return SameText(groups.Longitude, kNullCoordinate) && SameText(groups.Latitude, kNullCoordinate);
}

TTrackPointSelector::TOutcome TTrackPointSelector::Select(const TTrackRecordGroups& groups,
                                                          TTrackPoint& point) {
  const bool record = !groups.Longitude.empty();
  if (knows_previous_ && SameText(groups.Longitude, previous_longitude_) &&
      SameText(groups.Latitude, previous_latitude_) &&
      SameText(groups.Altitude, previous_height_)) {
    return record ? TOutcome::kRepeat : TOutcome::kNotARecord;
  }
  if (IsNullPosition(groups)) return TOutcome::kNullPosition;

  knows_previous_ = true;
  previous_longitude_ = groups.Longitude;
  previous_latitude_ = groups.Latitude;
  switch (mode_) {
    case THeightMode::hmAltitude:
      previous_height_ = groups.Altitude;
      break;
    case THeightMode::hmSpeed:
      previous_height_ = groups.Speed;
      break;
    case THeightMode::hmClamped:
      previous_height_ = kClampedHeight;
      break;
  }
  // A record's longitude, latitude, altitude and speed are never empty.
  if (!record) return TOutcome::kNotARecord;
  point = {previous_longitude_, previous_latitude_, previous_height_, groups.Time,
           groups.Altitude,     groups.Speed,       groups.Satellites};
  return TOutcome::kPoint;
}

bool TTrackPointSelector::SamePreviousPosition(const TTrackPointSelector& other) const {
  return knows_previous_ == other.knows_previous_ &&
         SameText(previous_longitude_, other.previous_longitude_) &&
         SameText(previous_latitude_, other.previous_latitude_) &&
         SameText(previous_height_, other.previous_height_);
}

namespace {

void Keep(std::string_view& view, std::string& storage, std::string_view from) {
  if (from.data() == kClampedHeight.data()) {
    view = kClampedHeight;
    return;
  }
  if (from.data() != storage.data()) storage.assign(from);
  view = storage;
}

}  // namespace

void TTrackPointSelector::KeepPreviousPosition() {
  Keep(previous_longitude_, kept_longitude_, previous_longitude_);
  Keep(previous_latitude_, kept_latitude_, previous_latitude_);
  Keep(previous_height_, kept_height_, previous_height_);
}

void TTrackPointSelector::TakePreviousPosition(const TTrackPointSelector& other) {
  knows_previous_ = other.knows_previous_;
  Keep(previous_longitude_, kept_longitude_, other.previous_longitude_);
  Keep(previous_latitude_, kept_latitude_, other.previous_latitude_);
  Keep(previous_height_, kept_height_, other.previous_height_);
}

void CountOutcome(TTrackPointSelector::TOutcome outcome, TTrackLineCounts& counts) {
  switch (outcome) {
    case TTrackPointSelector::TOutcome::kPoint:
      ++counts.Points;
      break;
    case TTrackPointSelector::TOutcome::kRepeat:
      ++counts.Repeats;
      break;
    case TTrackPointSelector::TOutcome::kNullPosition:
      ++counts.NullPositions;
      break;
    case TTrackPointSelector::TOutcome::kNotARecord:
      ++counts.NotRecords;
      break;
  }
}

}  // namespace routemill
