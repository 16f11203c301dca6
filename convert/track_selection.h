#pragma once
// The rule that picks the positions of a track's line from its records, one record at a time.
#include <string>
#include <string_view>

#include "convert/conversion_settings.h"
#include "convert/track_reader.h"
#include "convert/track_record_matcher.h"
#include "convert/track_stream.h"

namespace routemill {

// Longitude and latitude both "0.000000": the device had no position.
bool IsNullPosition(const TTrackRecordGroups& groups);

// Leaves out each repeat of the previous position and each null position. The altitude is
// compared with the previous height whatever that height was taken from. A line without a record
// makes the previous position empty.
class TTrackPointSelector {
 public:
  enum class TOutcome { kPoint, kRepeat, kNullPosition, kNotARecord };

  // Where the selection starts: at the start of a track, where the previous position is empty,
  // or somewhere inside, not knowing what came before; then the first line is no repeat. Once the
  // lines before are known, such a selector has decided like the real one from the first line on
  // after which both hold the same previous position (SamePreviousPosition).
  enum class TStart { kTrackStart, kUnknownPrevious };

  explicit TTrackPointSelector(THeightMode mode, TStart start = TStart::kTrackStart)
      : mode_(mode), knows_previous_(start == TStart::kTrackStart) {}
  // The previous position may lie in the selector's own memory.
  TTrackPointSelector(const TTrackPointSelector&) = delete;
  TTrackPointSelector& operator=(const TTrackPointSelector&) = delete;

  // The next line's groups (all empty for a line that holds no record). Sets point on kPoint; its
  // views are those of groups.
  TOutcome Select(const TTrackRecordGroups& groups, TTrackPoint& point);

  bool SamePreviousPosition(const TTrackPointSelector& other) const;

  // Copies the texts of the previous position into the selector, for when the memory of the
  // lines it came from is about to be reused.
  void KeepPreviousPosition();
  // Takes the previous position of other as its own, copying its texts.
  void TakePreviousPosition(const TTrackPointSelector& other);

 private:
  THeightMode mode_;
  bool knows_previous_;
  std::string_view previous_longitude_, previous_latitude_, previous_height_;
  std::string kept_longitude_, kept_latitude_, kept_height_;
};

// Counts what became of a line in counts: a point, a repeat, a null position or no record.
void CountOutcome(TTrackPointSelector::TOutcome outcome, TTrackLineCounts& counts);

}  // namespace routemill
