#pragma once
// Cutting a track into the segments its document draws: at gaps in time, and where the speed
// class changes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "convert/track_stream.h"
#include "extras/lone_point_joiner.h"
#include "extras/track_clock.h"
#include "extras/track_point_copy.h"
#include "extras/track_segment_sink.h"

namespace routemill {

struct TSegmentRules {
  // The times of the points; needed by GapSeconds.
  std::optional<TTrackClock> Clock;
  // A new segment where more than this many seconds lie between two points.
  std::optional<double> GapSeconds;
  // A new segment where the speed class changes; it begins with the last point of the segment
  // before, so that the line has no hole.
  bool BySpeed = false;
};

// Hands the points on to a segment sink: the first point begins a segment, the rules begin the
// next ones, Finish ends the last. A segment of one point joins the one before it (the one after
// it, for the first: TLonePointJoiner).
class TTrackSegmenter final : public TTrackPointSink {
 public:
  TTrackSegmenter(TSegmentRules rules, TTrackSegmentSink& sink);
  void AddPoints(std::span<const TTrackPoint> points) override;
  void Finish();

 private:
  void Add(const TTrackPoint& point);

  TSegmentRules rules_;
  TLonePointJoiner sink_;
  bool open_ = false;
  int speed_class_ = kNoSpeedClass;
  std::int64_t previous_seconds_ = 0;
  TTrackPointCopy previous_;  // kept beyond the call that brought it
};

}  // namespace routemill
