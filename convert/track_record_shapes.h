#pragma once
// The lines of a track come in few shapes: the same fields of the same lengths, with the dots and
// signs in the same places. Matching a line whose shape was seen before takes only classifying
// its bytes and looking the shape up.
#include <cstdint>
#include <memory>

#include "convert/track_record_matcher.h"

namespace routemill {

// Remembers what MatchTrackRecordAt gave for the shapes of the lines matched last: which bytes,
// up to the satellites, are digits, separators, dots and minus signs. One per thread.
class TTrackRecordShapes {
 public:
  TTrackRecordShapes();
  ~TTrackRecordShapes();
  TTrackRecordShapes(const TTrackRecordShapes&) = delete;
  TTrackRecordShapes& operator=(const TTrackRecordShapes&) = delete;

  // MatchTrackRecordAt(line, groups), the same answer and groups.
  bool Match(const char* line, TTrackRecordGroups& groups);

 private:
  struct TShape;
  std::unique_ptr<TShape[]> shapes_;
};

}  // namespace routemill
