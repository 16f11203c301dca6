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
  if (SameText(groups.Longitude, previous_longitude_) &&
      SameText(groups.Latitude, previous_latitude_) &&
      SameText(groups.Altitude, previous_height_)) {
    return record ? TOutcome::kRepeat : TOutcome::kNotARecord;
  }
  if (IsNullPosition(groups)) return TOutcome::kNullPosition;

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

void TTrackPointSelector::KeepPreviousPosition() {
  const auto keep = [](std::string_view& view, std::string& storage) {
    if (view.data() == storage.data() || view.data() == kClampedHeight.data()) return;
    storage.assign(view);
    view = storage;
  };
  keep(previous_longitude_, kept_longitude_);
  keep(previous_latitude_, kept_latitude_);
  keep(previous_height_, kept_height_);
}

}  // namespace routemill
