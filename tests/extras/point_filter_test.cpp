/*
 * Checks the filter that sits between track points and the sink that takes them, dropping records
 * that cannot be real: positions off the globe, no satellites, impossible times, and jumps faster
 * than the highest speed allowed. Most cases are short made-up tracks that go through Record for
 * the text, SelectTrackPoints for parsing and TPointFilter for the decision, ending in a
 * TPositionList. The decision depends on earlier points, so the order of records is part of each
 * case. A fixture with two damaged records closes the set.
 */
#include "extras/point_filter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/track_reader.h"

namespace routemill {
namespace {

using ::testing::ElementsAreArray;

// Keeps "longitude latitude" of every point handed on.
class TPositionList final : public TTrackPointSink {
 public:
  // Copies the texts into strings of its own, exactly as written in the record, so "90.0" and
  // "90.000000" stay different in the expected lists.
  void AddPoints(std::span<const TTrackPoint> points) override {
    for (const TTrackPoint& point : points)
      positions.push_back(std::string(point.Longitude) + " " + std::string(point.Latitude));
  }
  std::vector<std::string> positions;
};

// A record of the time of day, position and satellites given.
std::string Record(const std::string& time, const std::string& longitude,
                   const std::string& latitude, const std::string& satellites = "8") {
  // The remaining fields are fixed at plausible values, so that only the arguments can cause a
  // rejection.
  return "1, " + time + ", " + longitude + ", " + latitude + ", 100, 5, 2, 1.1, " + satellites;
}

struct Filtered {
  std::vector<std::string> kept;
  std::uint64_t left_out = 0;
};

// Runs the records through a new filter, so no state passes between cases, and returns what was
// kept with the filter's own count of what was not.
Filtered Filter(const std::vector<std::string>& records, double max_speed_kmh = 300) {
  const TTrackLineList lines(records.begin(), records.end());
  TPositionList kept;
  TPointFilter filter(max_speed_kmh, kept);
  // One point at a time: the filter's state carries over from batch to batch.
  for (const TTrackPoint& point : SelectTrackPoints(lines, THeightMode::hmAltitude))
    filter.AddPoints({&point, 1});
  return {kept.positions, filter.Filtered()};
}

TEST(GreatCircleKm, DistancesOnTheEarthsSurface) {
  const double one_degree = 2 * 3.14159265358979 * 6371.0088 / 360;  // 111.195 km
  EXPECT_NEAR(GreatCircleKm(0, 0, 1, 0), one_degree, 1e-3);
  // Latitude comes before longitude. The great circle is about half a metre shorter than the arc
  // along the parallel, which the tolerance of one metre allows.
  EXPECT_NEAR(GreatCircleKm(60, 0, 60, 1), one_degree / 2, 1e-3);  // parallels shrink by cos
  // Plain subtraction would see 359 degrees here instead of one.
  EXPECT_NEAR(GreatCircleKm(0, 179.5, 0, -179.5), one_degree, 1e-3);  // across the date line
  EXPECT_NEAR(GreatCircleKm(0, 0, 90, 0), 90 * one_degree, 1e-2);
  EXPECT_NEAR(GreatCircleKm(0, 0, 0, 180), 180 * one_degree, 1e-2);
  // Exact equality: a point has to be at no distance at all from itself.
  EXPECT_EQ(GreatCircleKm(43.3, 3.2, 43.3, 3.2), 0);
}

// At 300 km/h one second allows 83.3 m. A step of 0.000749 degrees of latitude is 83.28 m and
// passes; the next, of 0.001 degrees, is 111.2 m and does not. Records with the same time are
// judged as if one second apart, which also avoids a division by zero.
TEST(PointFilter, RecordsThatCannotBeReal) {
  struct Case {
    const char* what;
    // A record left out is still remembered: when the next one agrees with it, the filter goes on
    // from there. After the damaged 29.44372, the record at 12:00:01 is lost, but the one at
    // 12:00:02 is kept because it fits the lost one. The same rule brings the track back after the
    // record from 13:00:00.
    std::vector<std::string> records;
    // A time that goes back a little is an error, but twelve hours back counts as the next day.
    // From 12:00:00 to 00:00:00 the 27 degrees of longitude at 43 north are about 2,190 km in
    // twelve hours, some 180 km/h, so the point stays.
    std::vector<std::string> kept;
  };
  // 0.001 degrees of latitude are 111 m: 400 km/h in one second.
  const std::vector<Case> cases = {
      {"the poles and the date line are real",
       {Record("120000", "180.000000", "90.000000"), Record("120001", "-180.000000", "90.0")},
       {"180.000000 90.000000", "-180.000000 90.0"}},
      {"the south pole too", {Record("120000", "-180.000000", "-90.0")}, {"-180.000000 -90.0"}},
      {"beyond them is not",
       {Record("120000", "180.000001", "10.0"), Record("120001", "10.0", "-90.000001"),
        Record("120002", "10.0", "343.262108")},
       {}},
      {"no satellites",
       {Record("120000", "3.1", "43.1", "0"), Record("120001", "3.1", "43.2", "00")},
       {}},
      {"a time that is no time of day",
       {Record("996161", "3.1", "43.1"), Record("126000", "3.1", "43.2")},
       {}},
      {"300 km/h is reachable, 400 km/h is not",
       {Record("120000", "3.0", "43.000"), Record("120001", "3.0", "43.000749"),
        Record("120002", "3.0", "43.001749")},
       {"3.0 43.000", "3.0 43.000749"}},
      {"the same second counts as one",
       {Record("120000", "3.0", "43.000"), Record("120000", "3.0", "43.000749"),
        Record("120000", "3.0", "43.001749")},
       {"3.0 43.000", "3.0 43.000749"}},
      {"one second across midnight",
       {Record("235959", "3.0", "43.000"), Record("000000", "3.0", "43.000749")},
       {"3.0 43.000", "3.0 43.000749"}},
      {"a jump is measured from the point kept before it",
       {Record("120000", "3.0", "43.0"), Record("120001", "30.0", "43.0"),
        Record("120002", "3.0", "43.001")},
       {"3.0 43.0", "3.0 43.001"}},
      {"two records that agree after a damaged one that was kept",
       {Record("120000", "29.44372", "43.262108"), Record("120001", "2.944372", "43.262108"),
        Record("120002", "2.944375", "43.262108"), Record("120003", "2.944378", "43.262108")},
       {"29.44372 43.262108", "2.944375 43.262108", "2.944378 43.262108"}},
      // 12:00:00 back after 12:00:01 is no day later: the damaged record 4,600 km away is left
      // out, and the next good one kept.
      {"a step back in time",
       {Record("120000", "3.0", "43.0"), Record("120001", "3.0", "43.0001"),
        Record("120000", "60.0", "43.0"), Record("120002", "3.0", "43.0002")},
       {"3.0 43.0", "3.0 43.0001", "3.0 43.0002"}},
      {"a step back of a second is left out even near by",
       {Record("120001", "3.0", "43.0"), Record("120000", "3.0", "43.0001"),
        Record("120002", "3.0", "43.0002")},
       {"3.0 43.0", "3.0 43.0002"}},
      {"twelve hours back is the next day",
       {Record("120000", "3.0", "43.0"), Record("000000", "30.0", "43.0")},
       {"3.0 43.0", "30.0 43.0"}},
      {"a track that goes on after a record from the future",
       {Record("120000", "3.0", "43.0"), Record("130000", "3.1", "43.0"),
        Record("120001", "3.0", "43.0001"), Record("120002", "3.0", "43.0002")},
       {"3.0 43.0", "3.1 43.0", "3.0 43.0002"}},
      {"a long pause allows a long way",
       {Record("120000", "3.0", "43.0"), Record("130000", "5.0", "43.0")},
       {"3.0 43.0", "5.0 43.0"}},
  };
  for (const Case& c : cases) {
    const Filtered filtered = Filter(c.records);
    EXPECT_THAT(filtered.kept, ElementsAreArray(c.kept)) << c.what;
    // Each record is either kept or counted, so the two numbers have to add up to the input.
    EXPECT_EQ(filtered.left_out, c.records.size() - c.kept.size()) << c.what;
  }
}

TEST(PointFilter, HighestSpeedIsTheCallersChoice) {
  // 0.01 degrees of latitude are 1.112 km, which in ten seconds makes 400.3 km/h: too fast for a
  // limit of 300, just within one of 401.
  const std::vector<std::string> records = {Record("120000", "3.0", "43.0"),
                                            Record("120010", "3.0", "43.01")};  // 400 km/h
  EXPECT_EQ(Filter(records, 300).kept.size(), 1u);
  EXPECT_EQ(Filter(records, 401).kept.size(), 2u);
}

// The fixture's damaged records, a longitude that lost a digit and a latitude beyond the pole,
// are the two left out.
TEST(PointFilter, DamagedRecordsOfARealTrack) {
  const TTrackLines track =
      ReadTrackLines(std::string(ROUTEMILL_FIXTURES_DIR) + "/A_20080712_100501.trk");
  const TTrackPoints points = SelectTrackPoints(track.Lines, THeightMode::hmAltitude);
  TPositionList kept;
  TPointFilter filter(300, kept);
  // The whole track goes in as one batch, unlike the single points that Filter hands over.
  filter.AddPoints(points);
  EXPECT_EQ(filter.Filtered(), 2u);
  ASSERT_EQ(kept.positions.size(), points.size() - 2);
  for (const std::string& position : kept.positions) {
    // The good records all lie within a thousandth of a degree, so a prefix is enough: the damaged
    // longitude would give "29.44" here.
    EXPECT_EQ(position.substr(0, 5), "2.944") << position;
    // The latitude starts after the space; the damaged one would give "343.26".
    EXPECT_EQ(position.substr(position.find(' ') + 1, 6), "43.262") << position;
  }
}

}  // namespace
}  // namespace routemill
