#include "extras/track_summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extras/output_options.h"
#include "platform/codepage.h"
#include "support/read_back.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::HasSubstr;

struct Record {
  const char* time;
  const char* latitude;
  const char* altitude;
  const char* speed;
};

TTrackFigures FiguresOf(const std::vector<Record>& records) {
  std::vector<TTrackPoint> points;
  for (const Record& r : records)
    points.push_back({"8.000000", r.latitude, "0", r.time, r.altitude, r.speed, "8"});
  TTrackFigureCounter counter;
  for (const TTrackPoint& point : points) counter.Take(point);
  return counter.Figures();
}

// Five points 0.009° of latitude apart (1.000756 km each on the mean sphere), over midnight and
// with a step back of 4 s: moving are the second interval (10 km/h) and the last (3 km/h).
const std::vector<Record> kDrive = {
    {"235958", "50.000000", "100", "0"}, {"235959", "50.009000", "120.5", "10"},
    {"9", "50.018000", "90", "2"},       {"5", "50.027000", "95", "50"},
    {"105", "50.036000", "95", "3"},
};

TEST(TrackFigureCounter, FiguresOfAHandComputedDrive) {
  const TTrackFigures figures = FiguresOf(kDrive);
  EXPECT_EQ(figures.Points, 5u);
  EXPECT_NEAR(figures.DistanceKm, 4.003023, 1e-6);
  EXPECT_EQ(figures.DurationS, 1 + 10 - 4 + 60);
  EXPECT_EQ(figures.MovingS, 1 + 60);
  EXPECT_NEAR(figures.AverageKmh().value(), 236.244, 1e-3);
  EXPECT_EQ(figures.MaxKmh, 50);
  EXPECT_EQ(figures.MinHeight, 90);
  EXPECT_EQ(figures.MaxHeight, 120.5);
  EXPECT_EQ(FiguresCsvRow("a,\"b\".trk", figures),
            "\"a,\"\"b\"\".trk\",5,4.003,67,61,236.24,50,90,120.5");
  const std::string dot = Utf8ToAnsi(" \xC2\xB7 ");
  EXPECT_EQ(FiguresDescription(figures), "Distance 4.0 km" + dot + "Duration 0:01:07" + dot +
                                             "Moving 0:01:01" + dot + "Average 236.2 km/h" + dot +
                                             "Top 50.0 km/h" + dot + "Height 90 to 120 m" + dot +
                                             "5 points");
}

// A time smaller than the one before by twelve hours or more is on the next day.
TEST(TrackFigureCounter, TheDurationStepsBackOrOnToTheNextDay) {
  struct Case {
    const char* from;
    const char* to;
    std::int64_t duration;
  };
  const Case cases[] = {
      {"120000", "0", 12 * 3600}, {"120000", "1", -(12 * 3600 - 1)}, {"235959", "0", 1},
      {"100000", "95959", -1},    {"100000", "246000", 0},  // no time of day: no time added
  };
  for (const Case& c : cases) {
    const TTrackFigures figures = FiguresOf({{c.from, "50.0", "1", "9"}, {c.to, "50.0", "1", "9"}});
    EXPECT_EQ(figures.DurationS, c.duration) << c.from << " " << c.to;
    EXPECT_EQ(figures.MovingS, std::max<std::int64_t>(c.duration, 0)) << c.from << " " << c.to;
  }
}

// The pieces of colours by speed begin with the point the piece before ended with; a segment
// after a gap begins with a point of its own.
TEST(SegmentFigureTap, APointThatBeginsAPieceAgainCountsOnce) {
  TNoSegments nothing;
  TSegmentFigureTap tap(nothing);
  const TTrackPoint a{"8.0", "50.0", "0", "100000", "1", "9", "8"};
  const TTrackPoint b{"8.0", "50.1", "0", "100001", "1", "19", "8"};
  const TTrackPoint c{"8.0", "50.2", "0", "100010", "1", "19", "8"};
  tap.BeginSegment(0);
  tap.AddPoint(a, 1);
  tap.EndSegment();
  tap.BeginSegment(1);
  tap.AddPoint(a, 1);
  tap.AddPoint(b, 2);
  tap.EndSegment();
  tap.BeginSegment(1);
  tap.AddPoint(c, 11);
  tap.EndSegment();
  EXPECT_EQ(tap.Figures().Points, 3u);
  EXPECT_EQ(tap.Figures().DurationS, 10);
}

TEST(TrackFigureCounter, NoPointsHaveNoFiguresToShow) {
  const TTrackFigures figures = FiguresOf({});
  EXPECT_EQ(FiguresCsvRow("t.trk", figures), "t.trk,0,0.000,0,0,,,,");
  EXPECT_THAT(FiguresDescription(figures), HasSubstr("Distance 0.0 km"));
  TTrackFigures total = FiguresOf(kDrive);
  total.Add(FiguresOf({{"1", "10.0", "-5", "130"}, {"3", "10.0", "7", "130"}}));
  EXPECT_EQ(FiguresCsvRow("total", total), "total,7,4.003,69,63,228.74,130,-5,120.5");
}

// The figures of the points written (here after the filter) in the description of every format.
TEST(ConvertTrackFileWith, DescribeAddsTheFiguresToTheDescription) {
  if (!testing::HasProgram("ogrinfo")) GTEST_SKIP() << "no ogrinfo";
  const std::string figures = "Distance 0.0 km" + Utf8ToAnsi(" \xC2\xB7 ") + "Duration 0:00:38";
  for (const TOutputFormat& format : OutputFormats()) {
    testing::TempDir folder;
    TConversionSettings settings;
    settings.InputFile = std::string(ROUTEMILL_FIXTURES_DIR) + "/A_20080712_100501.trk";
    settings.OutputFile = folder.Path("out" + std::string(format.Extension));
    settings.FolderName = "Tracks";
    TOutputOptions options;
    options.Format = &format;
    options.Filter = true;
    options.Describe = true;
    TTrackFigures taken;
    EXPECT_EQ(ConvertTrackFileWith(settings, options, {}, &taken).Points, 19u);
    EXPECT_EQ(taken.Points, 19u);
    const std::string source =
        format.Name == "kmz" ? "/vsizip/" + settings.OutputFile + "/doc.kml" : settings.OutputFile;
    std::string description;
    for (const testing::GdalFeature& feature : testing::ReadWithGdal(source)) {
      if (feature.fields.contains("description")) description = feature.fields.at("description");
      if (feature.fields.contains("desc")) description = feature.fields.at("desc");
    }
    EXPECT_THAT(description, HasSubstr(AnsiToUtf8(figures))) << format.Name;
    EXPECT_THAT(description, HasSubstr("19 points")) << format.Name;
  }
}

}  // namespace
}  // namespace routemill
