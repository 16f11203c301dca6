/*
 * Passes a track's points on one by one and decides before each whether the open segment ends
 * there. The decision needs the time and speed class of the point before, so these are stored
 * after each point. Finish must follow the last point.
 */
#include "extras/track_segments.h"

#include <utility>

#include "extras/speed_colors.h"

namespace routemill {

TTrackSegmenter::TTrackSegmenter(TSegmentRules rules, TTrackSegmentSink& sink)
    : rules_(std::move(rules)), sink_(sink) {}

void TTrackSegmenter::AddPoints(std::span<const TTrackPoint> points) {
  for (const TTrackPoint& point : points) Add(point);
}

void TTrackSegmenter::Add(const TTrackPoint& point) {
  const std::int64_t seconds = rules_.Clock ? rules_.Clock->Next(point.Time) : 0;
  const int speed_class = rules_.BySpeed ? SpeedClassOf(point.Speed) : kNoSpeedClass;
  // Exactly GapSeconds is no gap, nor is a step back in time.
  const bool gap = open_ && rules_.GapSeconds &&
                   static_cast<double>(seconds - previous_seconds_) > *rules_.GapSeconds;
  if (open_ && (gap || speed_class != speed_class_)) {
    sink_.EndSegment();
    open_ = false;
    // After a gap the line stays broken, even if the speed class changes too.
    if (!gap) {
      sink_.BeginSegment(speed_class);
      sink_.AddPoint(previous_.View(), previous_seconds_);
      open_ = true;
    }
  }
  if (!open_) {
    sink_.BeginSegment(speed_class);
    open_ = true;
  }
  sink_.AddPoint(point, seconds);
  speed_class_ = speed_class;
  previous_seconds_ = seconds;
  // The point's views end with the call, so its texts are copied, but only where a class change
  // may repeat them.
  if (rules_.BySpeed) previous_.Keep(point);
}

void TTrackSegmenter::Finish() {
  if (open_) sink_.EndSegment();
  open_ = false;
  sink_.Finish();
}

}  // namespace routemill
