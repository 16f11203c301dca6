#pragma once
// Cutting a track into the segments its document draws: at gaps in time, and where the speed
// class changes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "convert/track_stream.h"
#include "extras/track_clock.h"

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
// next ones, Finish ends the last.
class TTrackSegmenter final : public TTrackPointSink {
 public:
  TTrackSegmenter(TSegmentRules rules, TTrackSegmentSink& sink);
  void AddPoints(std::span<const TTrackPoint> points) override;
  void Finish();

 private:
  // The texts of the previous point, kept beyond the call that brought it.
  struct TKeptPoint {
    std::string Longitude, Latitude, Height, Time, Altitude, Speed, Satellites;
    void Keep(const TTrackPoint& point);
    TTrackPoint View() const;
  };
  void Add(const TTrackPoint& point);

  TSegmentRules rules_;
  TTrackSegmentSink& sink_;
  bool open_ = false;
  int speed_class_ = kNoSpeedClass;
  std::int64_t previous_seconds_ = 0;
  TKeptPoint previous_;
};

}  // namespace routemill
