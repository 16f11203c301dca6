#pragma once
// Segments of two points or more: a line of one point is no line (KML forbids it).
#include <cstdint>
#include <optional>

#include "extras/track_point_copy.h"
#include "extras/track_segment_sink.h"

namespace routemill {

// Hands segments on to next as they come, except that a segment of one point joins the segment
// before it (or, for the first segment, the one after it), so that every segment handed on has
// two points or more; only a track of a single point gives a segment of one. Each segment is
// ended only once the next one has two points; call Finish after the last EndSegment.
class TLonePointJoiner final : public TTrackSegmentSink {
 public:
  explicit TLonePointJoiner(TTrackSegmentSink& next) : next_(next) {}
  void BeginSegment(int speed_class) override;
  void AddPoint(const TTrackPoint& point, std::int64_t seconds) override;
  void EndSegment() override;
  void Finish();

 private:
  struct THeldPoint {
    TTrackPointCopy Point;
    std::int64_t Seconds = 0;
  };
  void Hold(std::optional<THeldPoint>& held, const TTrackPoint& point, std::int64_t seconds);
  void HandOn(const THeldPoint& held) { next_.AddPoint(held.Point.View(), held.Seconds); }

  TTrackSegmentSink& next_;
  int speed_class_ = 0;
  bool handed_on_ = false;                 // the segment begun last, to next
  std::optional<THeldPoint> first_;        // its first point, until a second comes
  std::optional<THeldPoint> lone_start_;   // a first segment's only point, for the next segment
  bool next_open_ = false;                 // a segment handed on and not yet ended
};

}  // namespace routemill
