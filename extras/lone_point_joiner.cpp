/*
 * Holds back a copy of a segment's first point until a second one comes, and only then opens that
 * segment in next_. The segment before it stays open until then, so a lone point can still be
 * added to its end. A lone point with no segment open waits in lone_start_ and leads the next
 * segment.
 */
#include "extras/lone_point_joiner.h"

namespace routemill {

void TLonePointJoiner::BeginSegment(int speed_class) {
  speed_class_ = speed_class;
  handed_on_ = false;
}

void TLonePointJoiner::AddPoint(const TTrackPoint& point, std::int64_t seconds) {
  if (!handed_on_) {
    if (!first_ && !lone_start_) return Hold(first_, point, seconds);
    // The segment has two points now: the one before it is complete.
    if (next_open_) next_.EndSegment();
    next_.BeginSegment(speed_class_);
    next_open_ = handed_on_ = true;
    if (lone_start_) HandOn(*lone_start_);
    if (first_) HandOn(*first_);
    lone_start_.reset();
    first_.reset();
  }
  next_.AddPoint(point, seconds);
}

void TLonePointJoiner::EndSegment() {
  if (!first_) return;  // handed on, or empty
  if (next_open_) {
    HandOn(*first_);
  } else {
    lone_start_ = std::move(first_);
  }
  // A moved-from optional still holds a value, so without this reset the next segment would seem
  // to have its first point already.
  first_.reset();
}

void TLonePointJoiner::Finish() {
  if (lone_start_) {
    next_.BeginSegment(speed_class_);
    HandOn(*lone_start_);
    lone_start_.reset();
    next_open_ = true;
  }
  if (next_open_) next_.EndSegment();
  next_open_ = false;
}

void TLonePointJoiner::Hold(std::optional<THeldPoint>& held, const TTrackPoint& point,
                            std::int64_t seconds) {
  if (!held) held.emplace();
  held->Point.Keep(point);
  held->Seconds = seconds;
}

}  // namespace routemill
