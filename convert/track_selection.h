#pragma once
// The rule that picks the positions of a track's line from its records, one record at a time.
#include <string>
#include <string_view>

#include "convert/conversion_settings.h"
#include "convert/track_reader.h"
#include "convert/track_record_matcher.h"

namespace routemill {

// Longitude and latitude both "0.000000": the device had no position.
bool IsNullPosition(const TTrackRecordGroups& groups);

// Leaves out each repeat of the previous position and each null position. The altitude is
// compared with the previous height whatever that height was taken from.
class TTrackPointSelector {
 public:
  enum class TOutcome { kPoint, kRepeat, kNullPosition, kNotARecord };

  explicit TTrackPointSelector(THeightMode mode) : mode_(mode) {}

  // The next line's groups (all empty for a line that holds no record). Sets point on kPoint; its
  // views are those of groups.
  TOutcome Select(const TTrackRecordGroups& groups, TTrackPoint& point);

  // Copies the texts of the previous position into the selector, for when the memory of the
  // lines it came from is about to be reused.
  void KeepPreviousPosition();

 private:
  THeightMode mode_;
  std::string_view previous_longitude_, previous_latitude_, previous_height_;
  std::string kept_longitude_, kept_latitude_, kept_height_;
};

}  // namespace routemill
