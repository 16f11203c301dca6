#include "extras/line_simplifier.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "extras/number_text.h"
#include "extras/point_filter.h"

namespace routemill {
namespace {

constexpr double kMetresPerDegree = kEarthMeanRadiusKm * 1000 * std::numbers::pi / 180;

// A coordinate the plane can hold: a finite number.
std::optional<double> CoordinateOf(std::string_view text) {
  const std::optional<double> value = NumberOfText(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// Metres east and north of the origin (longitude, latitude in degrees).
struct TPlane {
  double OriginX, OriginY, EastScale;
  TPlane(double x, double y)
      : OriginX(x),
        OriginY(y),
        EastScale(kMetresPerDegree * std::cos(y * std::numbers::pi / 180)) {}
  std::pair<double, double> Of(double x, double y) const {
    return {(x - OriginX) * EastScale, (y - OriginY) * kMetresPerDegree};
  }
};

// The distance from p to the piece from the origin to end, on the plane.
double DistanceToPiece(std::pair<double, double> p, std::pair<double, double> end) {
  const double length2 = end.first * end.first + end.second * end.second;
  double t = 0;
  if (length2 > 0)
    t = std::clamp((p.first * end.first + p.second * end.second) / length2, 0.0, 1.0);
  return std::hypot(p.first - t * end.first, p.second - t * end.second);
}

}  // namespace

void TLineSimplifier::TPending::Keep(const TTrackPoint& point, std::int64_t seconds, double x,
                                     double y) {
  Point.Keep(point);
  Seconds = seconds;
  X = x;
  Y = y;
}

TLineSimplifier::TLineSimplifier(double tolerance_metres, TTrackSegmentSink& next)
    : tolerance_(tolerance_metres), next_(next) {}

void TLineSimplifier::BeginSegment(int speed_class) {
  anchor_.reset();
  pending_count_ = 0;
  next_.BeginSegment(speed_class);
}

void TLineSimplifier::AddPoint(const TTrackPoint& point, std::int64_t seconds) {
  const std::optional<double> x = CoordinateOf(point.Longitude), y = CoordinateOf(point.Latitude);
  if (!x || !y) {  // kept, and the line starts anew behind it
    KeepLastPending();
    next_.AddPoint(point, seconds);
    anchor_.reset();
    return;
  }
  if (!anchor_) {
    anchor_.emplace().Keep(point, seconds, *x, *y);
    next_.AddPoint(point, seconds);
    return;
  }
  if (pending_count_ == kMostPending || !CoversPending(*x, *y)) KeepLastPending();
  NextSlot().Keep(point, seconds, *x, *y);
}

void TLineSimplifier::EndSegment() {
  KeepLastPending();
  next_.EndSegment();
}

bool TLineSimplifier::CoversPending(double x, double y) const {
  const TPlane plane(anchor_->X, anchor_->Y);
  const auto end = plane.Of(x, y);
  for (std::size_t i = 0; i < pending_count_; ++i) {
    if (DistanceToPiece(plane.Of(pending_[i].X, pending_[i].Y), end) > tolerance_) return false;
  }
  return true;
}

// Keeps the newest pending point, which the next piece starts from, and leaves out the others.
void TLineSimplifier::KeepLastPending() {
  if (pending_count_ == 0) return;
  TPending& last = pending_[pending_count_ - 1];
  next_.AddPoint(last.Point.View(), last.Seconds);
  left_out_ += pending_count_ - 1;
  if (!anchor_) anchor_.emplace();
  std::swap(*anchor_, last);
  pending_count_ = 0;
}

TLineSimplifier::TPending& TLineSimplifier::NextSlot() {
  if (pending_count_ == pending_.size()) pending_.emplace_back();
  return pending_[pending_count_++];
}

}  // namespace routemill
