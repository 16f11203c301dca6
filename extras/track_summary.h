#pragma once
// The figures of a track's points written: how many, how far, how long, how fast, how high.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "convert/track_stream.h"
#include "extras/track_segments.h"

namespace routemill {

struct TTrackFigures {
  std::uint64_t Points = 0;
  double DistanceKm = 0;       // great-circle between consecutive points (GreatCircleKm)
  std::int64_t DurationS = 0;  // first to last point by field 2
  std::int64_t MovingS = 0;    // the intervals whose later point has a speed of kMovingKmh or more
  std::optional<double> MaxKmh;     // field 6
  std::optional<double> MinHeight;  // field 5
  std::optional<double> MaxHeight;

  // Distance / moving time; nothing without moving time.
  std::optional<double> AverageKmh() const;
  // Adds the figures of another track, as for the total of several.
  void Add(const TTrackFigures& other);
};

inline constexpr double kMovingKmh = 3;

// Takes the figures of points one after another. The time runs on from point to point by field
// 2: a time smaller than the one before by twelve hours or more is on the next day, a smaller one
// by less steps back (and adds no moving time). A point whose field 2 is no time of day adds no
// time; texts that are no numbers count for nothing.
class TTrackFigureCounter {
 public:
  void Take(const TTrackPoint& point);
  const TTrackFigures& Figures() const { return figures_; }

 private:
  TTrackFigures figures_;
  std::optional<double> latitude_, longitude_;
  std::optional<int> seconds_of_day_;
};

// Takes the figures of the points that pass and hands them on unchanged.
class TTrackFigureTap final : public TTrackPointSink {
 public:
  explicit TTrackFigureTap(TTrackPointSink& next) : next_(next) {}
  void AddPoints(std::span<const TTrackPoint> points) override;
  const TTrackFigures& Figures() const { return counter_.Figures(); }

 private:
  TTrackPointSink& next_;
  TTrackFigureCounter counter_;
};

// The same for segments: a segment that begins with the point the one before ended with (as
// the pieces of colours by speed do) counts that point once.
class TSegmentFigureTap final : public TTrackSegmentSink {
 public:
  explicit TSegmentFigureTap(TTrackSegmentSink& next) : next_(next) {}
  void BeginSegment(int speed_class) override;
  void AddPoint(const TTrackPoint& point, std::int64_t seconds) override;
  void EndSegment() override { next_.EndSegment(); }
  const TTrackFigures& Figures() const { return counter_.Figures(); }

 private:
  TTrackSegmentSink& next_;
  TTrackFigureCounter counter_;
  bool segment_start_ = false;
  std::optional<std::int64_t> last_seconds_;
  std::string last_longitude_, last_latitude_, last_time_;
};

// A sink that keeps nothing, for counting figures without a document.
class TNoSegments final : public TTrackSegmentSink {
 public:
  void BeginSegment(int) override {}
  void AddPoint(const TTrackPoint&, std::int64_t) override {}
  void EndSegment() override {}
};

// The figures in words for a description (in the system's code page): "Distance 103.2 km ·
// Duration 2:00:00 · Moving 1:52:10 · Average 55.2 km/h · Top 131.0 km/h · Height 95 to 310 m ·
// 7200 points".
std::string FiguresDescription(const TTrackFigures& figures);

// The header of the figures as CSV, and a row of them: the name (quoted as CSV needs it), then
// the figures; an empty cell for a figure there is none of.
inline constexpr const char* kFiguresCsvHeader =
    "track,points,distance_km,duration_s,moving_s,avg_kmh,max_kmh,min_height,max_height";
std::string FiguresCsvRow(const std::string& name, const TTrackFigures& figures);

}  // namespace routemill
