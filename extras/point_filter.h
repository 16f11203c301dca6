#pragma once
// Leaving out the records that cannot be real positions of a journey.
#include <cstdint>
#include <optional>
#include <span>

#include "convert/track_stream.h"

namespace routemill {

inline constexpr double kEarthMeanRadiusKm = 6371.0088;

// The distance along the earth's surface between two positions in degrees, in kilometres (on
// a sphere of the earth's mean radius).
double GreatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2);

// Hands on the points that can be real and leaves out the others: a latitude beyond ±90° or a
// longitude beyond ±180°, no satellites, a time (field 2) that is no time of day, and a jump from
// the previous point kept that would need more than the highest speed. The time between two
// records is counted in whole seconds, so a difference of 0 counts as 1 second (records of the
// same second lie up to a second apart). A time before the previous one by less than twelve
// hours (IsStepBack) cannot be reached; twelve hours back or more is the next day. A record
// that is left out for its jump or its step back is remembered:
// when the next one agrees with it (and not with the point kept before), the track has moved on
// and that next one is kept, so that one damaged record that was kept does not take the rest of
// the track with it.
class TPointFilter final : public TTrackPointSink {
 public:
  TPointFilter(double max_speed_kmh, TTrackPointSink& next);
  void AddPoints(std::span<const TTrackPoint> points) override;
  // The points left out so far.
  std::uint64_t Filtered() const { return filtered_; }

 private:
  struct TFix {
    double Latitude = 0;
    double Longitude = 0;
    int SecondsOfDay = 0;
  };
  bool Keeps(const TTrackPoint& point);
  bool Reachable(const TFix& from, const TFix& to) const;

  double max_speed_kmh_;
  TTrackPointSink& next_;
  std::optional<TFix> kept_;
  std::optional<TFix> jumped_;
  std::uint64_t filtered_ = 0;
};

}  // namespace routemill
