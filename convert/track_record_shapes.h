#pragma once
// The lines of a track come in few shapes: the same fields of the same lengths, with the dots and
// signs in the same places. Matching a line whose shape was seen before takes only reading its
// bytes once and looking the shape up.
#include <cstddef>
#include <memory>
#include <string_view>

#include "convert/line_breaks.h"
#include "convert/track_record_matcher.h"

namespace routemill {

// The line at position in text (whole lines, followed by the bytes MatchTrackRecordAt reads):
// sets groups as MatchTrackRecordAt does, and returns the position of the next line.
inline std::size_t MatchTrackLine(std::string_view text, std::size_t position,
                                  TTrackRecordGroups& groups) {
  std::size_t scan_from = position;  // the line break lies after the record
  if (MatchTrackRecordAt(text.data() + position, groups)) {
    scan_from =
        static_cast<std::size_t>(groups.Satellites.data() + groups.Satellites.size() - text.data());
  }
  return AfterLineBreak(text, FindLineBreak(text, scan_from));
}

// MatchTrackLine that remembers what it gave for the shapes of the lines seen last. A line's
// shape is its bytes with every digit taken as '0', up to and with its first byte below 32 (a
// line break, a byte 0). No such byte lies inside a record, so the match depends on nothing after
// it. Lines without one in their first 96 bytes are matched as they are. One per thread.
class TTrackRecordShapes {
 public:
  TTrackRecordShapes();
  ~TTrackRecordShapes();
  TTrackRecordShapes(const TTrackRecordShapes&) = delete;
  TTrackRecordShapes& operator=(const TTrackRecordShapes&) = delete;

  // MatchTrackLine(text, position, groups): the same groups and the same next position.
  std::size_t MatchLine(std::string_view text, std::size_t position, TTrackRecordGroups& groups);

 private:
  struct TShape;
  std::unique_ptr<TShape[]> shapes_;
};

}  // namespace routemill
