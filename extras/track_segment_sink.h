#pragma once
// What takes a track as the segments its document draws.
#include <cstdint>

#include "convert/track_stream.h"

namespace routemill {

// Stands for "no speed class" when segments are not coloured.
inline constexpr int kNoSpeedClass = -1;

// Receives a track as segments, each a line of its own in one speed class, with the point in
// time of every point.
class TTrackSegmentSink {
 public:
  virtual ~TTrackSegmentSink() = default;
  virtual void BeginSegment(int speed_class) = 0;
  // The point's views are valid only during the call. seconds: the clock's time of the point, 0
  // without a clock.
  virtual void AddPoint(const TTrackPoint& point, std::int64_t seconds) = 0;
  virtual void EndSegment() = 0;
};

}  // namespace routemill
