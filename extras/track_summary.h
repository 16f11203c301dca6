#pragma once
// The figures of a track's points written: how many, how far, how long, how fast, how high.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "convert/track_stream.h"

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

// Takes the figures of the points that pass and hands them on unchanged. The time runs on from
// point to point by field 2: a time smaller than the one before by twelve hours or more is on the
// next day, a smaller one by less steps back (and adds no moving time). A point whose field 2 is
// no time of day adds no time; texts that are no numbers count for nothing.
class TTrackFigureTap final : public TTrackPointSink {
 public:
  explicit TTrackFigureTap(TTrackPointSink& next) : next_(next) {}
  void AddPoints(std::span<const TTrackPoint> points) override;
  const TTrackFigures& Figures() const { return figures_; }

 private:
  void Take(const TTrackPoint& point);

  TTrackPointSink& next_;
  TTrackFigures figures_;
  std::optional<double> latitude_, longitude_;
  std::optional<int> seconds_of_day_;
};

// A sink that keeps nothing, for counting figures without a document.
class TNoPoints final : public TTrackPointSink {
 public:
  void AddPoints(std::span<const TTrackPoint>) override {}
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
