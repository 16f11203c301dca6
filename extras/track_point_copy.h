#pragma once
// A track point's texts kept beyond the call that brought them.
#include <string>

#include "convert/track_stream.h"

namespace routemill {

struct TTrackPointCopy {
  std::string Longitude, Latitude, Height, Time, Altitude, Speed, Satellites;

  void Keep(const TTrackPoint& point) {
    Longitude = point.Longitude;
    Latitude = point.Latitude;
    Height = point.Height;
    Time = point.Time;
    Altitude = point.Altitude;
    Speed = point.Speed;
    Satellites = point.Satellites;
  }
  // Valid until the next Keep.
  TTrackPoint View() const {
    return {Longitude, Latitude, Height, Time, Altitude, Speed, Satellites};
  }
};

}  // namespace routemill
