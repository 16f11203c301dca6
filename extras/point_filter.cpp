/*
 * Sifts points by position, time, satellites and speed, and passes on unbroken runs of those kept.
 * AddPoints asks Keeps about each point in order; Keeps measures it with Reachable against the
 * last fix kept and, failing that, against the last jump. Both fixes outlive the call, so a track
 * may come in several batches, as long as they follow the track's order.
 */
#include "extras/point_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "extras/number_text.h"
#include "extras/track_date.h"

namespace routemill {
namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// An empty text counts as no satellites, just as "0" and "00" do.
bool HasSatellites(std::string_view satellites) {
  return satellites.find_first_not_of('0') != std::string_view::npos;
}

}  // namespace

double GreatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
  const double half_dlat = Radians(latitude2 - latitude1) / 2;
  const double half_dlon = Radians(longitude2 - longitude1) / 2;
  const double h = std::sin(half_dlat) * std::sin(half_dlat) +
                   std::cos(Radians(latitude1)) * std::cos(Radians(latitude2)) *
                       std::sin(half_dlon) * std::sin(half_dlon);
  // Rounding can lift the root just above 1, where asin has no value.
  return 2 * kEarthMeanRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

TPointFilter::TPointFilter(double max_speed_kmh, TTrackPointSink& next)
    : max_speed_kmh_(max_speed_kmh), next_(next) {}

// The runs of points kept are handed on as they stand, without a copy.
void TPointFilter::AddPoints(std::span<const TTrackPoint> points) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (Keeps(points[i])) continue;
    ++filtered_;
    if (i > run) next_.AddPoints(points.subspan(run, i - run));
    run = i + 1;
  }
  if (points.size() > run) next_.AddPoints(points.subspan(run));
}

bool TPointFilter::Keeps(const TTrackPoint& point) {
  const std::optional<double> latitude = NumberOfText(point.Latitude);
  const std::optional<double> longitude = NumberOfText(point.Longitude);
  const std::optional<int> seconds = SecondsOfDay(point.Time);
  if (!latitude || !longitude || !seconds) return false;
  if (std::abs(*latitude) > 90 || std::abs(*longitude) > 180) return false;
  if (!HasSatellites(point.Satellites)) return false;

  const TFix fix{*latitude, *longitude, *seconds};
  if (!kept_ || Reachable(*kept_, fix) || (jumped_ && Reachable(*jumped_, fix))) {
    kept_ = fix;
    jumped_.reset();
    return true;
  }
  // Only a point that failed on reach gets here; one turned down by the checks above leaves the
  // remembered jump as it was.
  jumped_ = fix;
  return false;
}

bool TPointFilter::Reachable(const TFix& from, const TFix& to) const {
  int seconds = to.SecondsOfDay - from.SecondsOfDay;
  if (IsStepBack(seconds)) return false;
  // From 23:59:50 to 00:00:05 the difference is -86385, which becomes 15 seconds.
  if (seconds < 0) seconds += kSecondsPerDay;  // the next day
  seconds = std::max(seconds, 1);
  const double km = GreatCircleKm(from.Latitude, from.Longitude, to.Latitude, to.Longitude);
  // At 300 km/h, 2 seconds allow about 0.167 km.
  return km <= max_speed_kmh_ * seconds / 3600;
}

}  // namespace routemill

