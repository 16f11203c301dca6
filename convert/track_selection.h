#pragma once
// The rule that picks the positions of a track's line from its records, one record at a time.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "convert/conversion_settings.h"
#include "convert/track_reader.h"
#include "convert/track_record_matcher.h"
#include "convert/track_stream.h"

namespace routemill {

namespace selection_text {

inline constexpr std::string_view kNullCoordinate = "0.000000";
// "0" in sixteen readable bytes, as a coordinate text in a block of lines
// (TPointLineFormat::PutShort).
inline constexpr char kClampedHeightBytes[16] = "0";
inline constexpr std::string_view kClampedHeight(kClampedHeightBytes, 1);

inline std::uint64_t Word(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Texts of a few bytes compare faster in place than through a library call: one of eight bytes or
// more as its first and its last eight bytes.
inline bool SameText(std::string_view a, std::string_view b) {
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

}  // namespace selection_text

// Longitude and latitude both "0.000000": the device had no position.
inline bool IsNullPosition(const TTrackRecordGroups& groups) {
  return selection_text::SameText(groups.Longitude, selection_text::kNullCoordinate) &&
         selection_text::SameText(groups.Latitude, selection_text::kNullCoordinate);
}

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

  // The next line's groups (all empty for a line that holds no record). On kPoint the point's
  // position is Longitude(), Latitude() and Height(), views into groups or the selector's memory.
  TOutcome Select(const TTrackRecordGroups& groups);
  // The same, and sets point on kPoint; its views are those of groups.
  TOutcome Select(const TTrackRecordGroups& groups, TTrackPoint& point) {
    const TOutcome outcome = Select(groups);
    if (outcome == TOutcome::kPoint) {
      point = {previous_longitude_, previous_latitude_, previous_height_, groups.Time,
               groups.Altitude,     groups.Speed,       groups.Satellites};
    }
    return outcome;
  }

  // The previous position, which the next line is compared with: after kPoint, the point's.
  std::string_view Longitude() const { return previous_longitude_; }
  std::string_view Latitude() const { return previous_latitude_; }
  std::string_view Height() const { return previous_height_; }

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

// Inline: it runs once a line, on the groups the matcher has just made.
inline TTrackPointSelector::TOutcome TTrackPointSelector::Select(const TTrackRecordGroups& groups) {
  const bool record = !groups.Longitude.empty();
  if (knows_previous_ && selection_text::SameText(groups.Longitude, previous_longitude_) &&
      selection_text::SameText(groups.Latitude, previous_latitude_) &&
      selection_text::SameText(groups.Altitude, previous_height_)) {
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
      previous_height_ = selection_text::kClampedHeight;
      break;
  }
  // A record's longitude, latitude, altitude and speed are never empty.
  return record ? TOutcome::kPoint : TOutcome::kNotARecord;
}

// Counts what became of a line in counts: a point, a repeat, a null position or no record.
inline void CountOutcome(TTrackPointSelector::TOutcome outcome, TTrackLineCounts& counts) {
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
