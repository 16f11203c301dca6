/*
 * Checks how a stream of track points is cut into line segments at time gaps and at changes of
 * speed class. Record texts are parsed into points and fed one by one to the segmenter, which
 * reports to a sink that writes each segment down as text. Comparing those texts checks the order
 * of the sink's calls along with the points. Finish has to follow the last point before the result
 * is read.
 */
#include "extras/track_segments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/track_reader.h"

namespace routemill {
namespace {

using ::testing::ElementsAreArray;

// The segments as one text each: "class: longitude@seconds longitude@seconds ...".
class TSegmentList final : public TTrackSegmentSink {
 public:
  // Starts a new text, which the other two calls extend through back(), so neither may come before
  // this one.
  void BeginSegment(int speed_class) override {
    segments.push_back(std::to_string(speed_class));
    segments.back() += ':';
  }
  // Copies the longitude at once, because the caller's text is gone after the call.
  void AddPoint(const TTrackPoint& point, std::int64_t seconds) override {
    std::string& segment = segments.back();
    segment.append(" ").append(point.Longitude).append("@").append(std::to_string(seconds));
  }
  // The closing word makes a segment that is never ended differ from the expected text.
  void EndSegment() override { segments.back() += " end"; }
  std::vector<std::string> segments;
};

// A record at the time of day, with the longitude and the speed given.
std::string Record(const std::string& time, const std::string& longitude,
                   const std::string& speed = "5") {
  // Nine fields with a fixed latitude; the default speed of 5 lies in class 0.
  return "1, " + time + ", " + longitude + ", 43.0, 100, " + speed + ", 2, 1.1, 8";
}

TEST(TrackSegmenter, SegmentsAtGapsAndSpeedClasses) {
  struct Case {
    const char* what;
    std::vector<std::string> records;
    // Empty means no gap rule at all, unlike 0.0, under which any step of a second is a gap.
    std::optional<double> gap;
    bool by_speed;
    std::vector<std::string> segments;
  };
  // Class -1 stands for segments not split by speed. A gap must be longer than the limit: 120000
  // to 120100 is 60 s and stays together, 120100 to 120201 is 61 s and is cut. With speed classes,
  // 9.9 to 12 goes from class 0 to 1, and point 3.2 is repeated so that the drawn line has no
  // hole; after a time gap the hole is wanted, and nothing is repeated.
  const std::vector<Case> cases = {
      {"no rules: one segment", {Record("1", "3.1"), Record("5000", "3.2")}, {}, false,
       {"-1: 3.1@0 3.2@0 end"}},
      {"no points: no segment", {}, 60.0, true, {}},
      {"a gap of more than the seconds given",
       {Record("120000", "3.1"), Record("120100", "3.2"), Record("120201", "3.3"),
        Record("120202", "3.4")}, 60.0, false,
       {"-1: 3.1@43200 3.2@43260 end", "-1: 3.3@43321 3.4@43322 end"}},
      // A line needs two points: a point between two gaps joins the segment before it.
      {"a point alone between gaps",
       {Record("120000", "3.1"), Record("120001", "3.2"), Record("120100", "3.3"),
        Record("120201", "3.4"), Record("120202", "3.5")}, 60.0, false,
       {"-1: 3.1@43200 3.2@43201 3.3@43260 end", "-1: 3.4@43321 3.5@43322 end"}},
      {"a last point alone", {Record("120000", "3.1"), Record("120001", "3.2"),
        Record("120100", "3.3")}, 60.0, false,
       {"-1: 3.1@43200 3.2@43201 3.3@43260 end"}},
      {"a first point alone joins the segment after it",
       {Record("120000", "3.1"), Record("120100", "3.2"), Record("120101", "3.3"),
        Record("120300", "3.4"), Record("120301", "3.5")}, 60.0, false,
       {"-1: 3.1@43200 3.2@43260 3.3@43261 end", "-1: 3.4@43380 3.5@43381 end"}},
      {"every point a segment of its own: gap 0 on a track of one second",
       {Record("1", "3.1"), Record("2", "3.2"), Record("3", "3.3"), Record("4", "3.4"),
        Record("5", "3.5")}, 0.0, false,
       {"-1: 3.1@1 3.2@2 3.3@3 3.4@4 3.5@5 end"}},
      {"a track of one point", {Record("1", "3.1")}, 0.0, false, {"-1: 3.1@1 end"}},
      {"no gap across midnight",
       {Record("235950", "3.1"), Record("000010", "3.2")}, 60.0, false,
       {"-1: 3.1@86390 3.2@86410 end"}},
      {"a new speed class begins with the point before",
       {Record("1", "3.1", "5"), Record("2", "3.2", "9.9"), Record("3", "3.3", "12"),
        Record("4", "3.4", "140")}, {}, true,
       {"0: 3.1@0 3.2@0 end", "1: 3.2@0 3.3@0 end", "13: 3.3@0 3.4@0 end"}},
      {"after a gap, a new class does not reach back",
       {Record("120000", "3.1", "5"), Record("120001", "3.2", "5"), Record("130000", "3.3", "25"),
        Record("130001", "3.4", "25")}, 60.0, true,
       {"0: 3.1@43200 3.2@43201 end", "2: 3.3@46800 3.4@46801 end"}},
  };
  for (const Case& c : cases) {
    const TTrackLineList lines(c.records.begin(), c.records.end());
    // Declared before the segmenter, which reports to it and so must not outlive it.
    TSegmentList list;
    std::optional<TTrackClock> clock;
    // Without a clock each point is reported at 0 seconds, as the first case expects. With one,
    // 120000 becomes 43200, and 000010 after 235950 becomes 86400 + 10 = 86410, a step of only 20
    // s.
    if (c.gap) clock.emplace();
    TTrackSegmenter segmenter({clock, c.gap, c.by_speed}, list);
    // Each point in a call of its own, from texts that are overwritten afterwards.
    for (const TTrackPoint& point : SelectTrackPoints(lines, THeightMode::hmAltitude)) {
      // Copies of the three texts that the segmenter may need after the call. If it kept
      // references instead of its own copies, the X's would turn up in the longitudes or upset
      // times and classes.
      std::string longitude(point.Longitude), time(point.Time), speed(point.Speed);
      TTrackPoint passing = point;
      passing.Longitude = longitude;
      passing.Time = time;
      passing.Speed = speed;
      segmenter.AddPoints({&passing, 1});
      // Keeping the size overwrites the characters in place, so a kept reference would see the
      // change.
      for (std::string* text : {&longitude, &time, &speed}) text->assign(text->size(), 'X');
    }
    // Only now is it certain that no point follows, which settles the last segment; without points
    // nothing may be reported.
    segmenter.Finish();
    EXPECT_THAT(list.segments, ElementsAreArray(c.segments)) << c.what;
  }
}

}  // namespace
}  // namespace routemill
