#pragma once
// Lighter lines: leaving out the points that lie near the line through the points kept.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "extras/track_segments.h"

namespace routemill {

// Hands on the points of each segment that the line needs, as they come: every point left out
// lies within the tolerance of the straight piece between the kept points before and after it
// (distances on the local plane: metres east and north of the piece's start, on a sphere of the
// earth's mean radius); the first and the last point of each segment are kept, and the kept ones
// keep their times. A run of points is left out while every point of it stays within the
// tolerance of the piece from the point kept last to the newest point; when one would not, the
// point before the newest is kept. At most kMostPending points wait, so memory stays the same
// whatever the track's size; a point whose coordinates are no numbers is kept.
class TLineSimplifier final : public TTrackSegmentSink {
 public:
  static constexpr std::size_t kMostPending = 512;

  TLineSimplifier(double tolerance_metres, TTrackSegmentSink& next);
  void BeginSegment(int speed_class) override;
  void AddPoint(const TTrackPoint& point, std::int64_t seconds) override;
  void EndSegment() override;
  // The points left out so far.
  std::uint64_t LeftOut() const { return left_out_; }

 private:
  // A point kept beyond the call that brought it.
  struct TPending {
    std::string Longitude, Latitude, Height, Time, Altitude, Speed, Satellites;
    // No initializers: std::optional must see it constructible inside the class. Keep sets all.
    std::int64_t Seconds;
    double X, Y;  // degrees of longitude and latitude
    void Keep(const TTrackPoint& point, std::int64_t seconds, double x, double y);
    TTrackPoint View() const;
  };
  bool CoversPending(double x, double y) const;
  void KeepLastPending();
  TPending& NextSlot();

  double tolerance_;
  TTrackSegmentSink& next_;
  std::optional<TPending> anchor_;
  std::vector<TPending> pending_;  // slots, reused
  std::size_t pending_count_ = 0;
  std::uint64_t left_out_ = 0;
};

}  // namespace routemill
