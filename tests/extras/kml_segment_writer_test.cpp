/*
 * Writes five fixed records as KML in several layouts of times, segments and speed colours, and
 * compares what GDAL reads back with features written out by hand. The layout steers both halves
 * of the path: it decides which clock, gap and speed classes the segmenter works with, and how the
 * segment writer lays out what it receives. A table of cases checks layers, names, positions,
 * times and styles; a last test compares one whole geometry, heights included.
 */
#include "extras/kml_segment_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/track_reader.h"
#include "extras/speed_colors.h"
#include "extras/track_date.h"
#include "support/read_back.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::ElementsAreArray;
using ::testing::StartsWith;

// Five records; the third is faster, and five minutes pass before the fourth.
const std::vector<std::string> kRecords = {
    "1, 120000, 3.1, 43.0, 100, 5, 2, 1.1, 8",  "2, 120001, 3.2, 43.0, 101, 5, 2, 1.1, 8",
    "3, 120002, 3.3, 43.0, 102, 25, 2, 1.1, 8", "4, 120500, 3.4, 43.0, 103, 25, 2, 1.1, 8",
    "5, 120501, 3.5, 43.0, 104, 25, 2, 1.1, 8"};

std::string WriteDocument(const TKmlLayout& layout) {
  TConversionSettings settings;
  settings.FolderName = "Tracks";
  settings.PlacemarkName = "RouteXY";
  settings.Description = "A & B";
  settings.LineColor = 0xFF0000;
  settings.WidthText = "4";
  settings.ExportHeight = true;
  TDocumentText text;
  TKmlSegmentWriter writer(settings, layout, text);
  std::optional<TTrackClock> clock;
  // Splitting at gaps needs the times of the records even when the document shows none, so
  // Segments alone also calls for a clock.
  if (layout.Times || layout.Segments) clock.emplace(DaysSinceEpoch({2000, 1, 1}));
  // Only the step from 12:00:02 to 12:05:00, 298 seconds, exceeds this limit; the other records
  // are one second apart.
  const std::optional<double> gap = layout.Segments ? std::optional(60.0) : std::nullopt;
  TTrackSegmenter segmenter({clock, gap, layout.SpeedColors}, writer);
  const TTrackLineList lines(kRecords.begin(), kRecords.end());
  segmenter.AddPoints(SelectTrackPoints(lines, THeightMode::hmAltitude));
  segmenter.Finish();
  // The text is complete only after both calls, the segmenter's before the writer's, so it is
  // taken last.
  writer.Finish();
  return text.Text();
}

// The GDAL style colour (#RRGGBBAA) of a KML colour text (AABBGGRR).
std::string GdalColor(const std::string& kml) {
  // For example FFFF0000, opaque blue, becomes #0000FFFF: the pairs are taken from the last to the
  // first.
  return "#" + kml.substr(6, 2) + kml.substr(4, 2) + kml.substr(2, 2) + kml.substr(0, 2);
}

// What GDAL should report for one feature. With speed colours the layer bears the placemark's name
// and each feature that of its speed class; otherwise they are the folder's and the placemark's.
// Empty times stand for a layout without them.
struct ReadFeature {
  std::string layer, name, type;
  std::vector<std::string> longitudes;  // of every position in order
  std::string begin, end;               // of the times, with Times
};

TEST(KmlSegmentWriter, GdalReadsEveryLayout) {
  if (!testing::HasProgram("ogrinfo")) GTEST_SKIP() << "no ogrinfo";
  struct Case {
    TKmlLayout layout;
    std::vector<ReadFeature> features;
  };
  const std::string first = "2000/01/01 12:00:00+00", last = "2000/01/01 12:05:01+00";
  // The flags are Times, Segments and SpeedColors in that order. Where the speed class changes,
  // the new piece starts at the last point of the piece before, so 3.2 and its time occur in both
  // and the line has no hole. A gap shares no point: with Segments 3.3 ends one piece and 3.4
  // begins the next, while without them the line runs on across the five minutes.
  const Case cases[] = {
      {{true, false, false},
       {{"Tracks", "RouteXY", "LINESTRING Z", {"3.1", "3.2", "3.3", "3.4", "3.5"}, first, last}}},
      {{false, true, false},
       {{"Tracks", "RouteXY", "MULTILINESTRING Z", {"3.1", "3.2", "3.3", "3.4", "3.5"}, "", ""}}},
      {{true, true, false},
       {{"Tracks", "RouteXY", "MULTILINESTRING Z", {"3.1", "3.2", "3.3", "3.4", "3.5"}, first,
         last}}},
      {{false, false, true},
       {{"RouteXY", "0-10 km/h", "LINESTRING Z", {"3.1", "3.2"}, "", ""},
        {"RouteXY", "20-30 km/h", "LINESTRING Z", {"3.2", "3.3", "3.4", "3.5"}, "", ""}}},
      {{true, true, true},
       {{"RouteXY", "0-10 km/h", "LINESTRING Z", {"3.1", "3.2"}, first, "2000/01/01 12:00:01+00"},
        {"RouteXY", "20-30 km/h", "LINESTRING Z", {"3.2", "3.3"}, "2000/01/01 12:00:01+00",
         "2000/01/01 12:00:02+00"},
        {"RouteXY", "20-30 km/h", "LINESTRING Z", {"3.4", "3.5"}, "2000/01/01 12:05:00+00",
         last}}},
  };
  for (const Case& c : cases) {
    const std::string what = "times " + std::to_string(c.layout.Times) + ", segments " +
                             std::to_string(c.layout.Segments) + ", colours " +
                             std::to_string(c.layout.SpeedColors);
    testing::TempDir folder;
    const std::string path = folder.Path("track.kml");
    testing::WriteFile(path, WriteDocument(c.layout));
    const auto read = testing::ReadWithGdal(path);
    // The loop below indexes the expected features by the count read, so a differing count must
    // stop the test here; the document is printed to show why.
    ASSERT_EQ(read.size(), c.features.size()) << what << "\n" << testing::ReadFile(path).value();
    for (std::size_t i = 0; i < read.size(); ++i) {
      const ReadFeature& expected = c.features[i];
      EXPECT_EQ(read[i].layer, expected.layer) << what;
      EXPECT_EQ(read[i].fields.at("Name"), expected.name) << what;
      EXPECT_THAT(read[i].geometry, StartsWith(expected.type + " (")) << what;
      std::vector<std::string> longitudes;
      for (const std::string& position : testing::WktPositions(read[i].geometry))
        longitudes.push_back(position.substr(0, position.find(' ')));
      EXPECT_THAT(longitudes, ElementsAreArray(expected.longitudes)) << what;
      // A field that is absent reads as an empty text, which is what the cases without times
      // expect.
      const auto field = [&](const char* name) {
        return read[i].fields.contains(name) ? read[i].fields.at(name) : "";
      };
      EXPECT_EQ(field("begin"), expected.begin) << what;
      EXPECT_EQ(field("end"), expected.end) << what;
      // The class is found again from the first two characters of its name: "20-30 km/h" gives
      // "20" and "0-10 km/h" gives "0-". A class starting at 100 or more would be cut short.
      // Without speed colours the settings' blue is expected, fully opaque.
      const std::string color = c.layout.SpeedColors
                                    ? SpeedClassColorText(SpeedClassOf(expected.name.substr(0, 2)), 0)
                                    : "FFFF0000";
      EXPECT_EQ(field("Style"), "PEN(c:" + GdalColor(color) + ",w:4.000000px)") << what;
    }
  }
}

// A track split in two by a gap: one line per segment, the second beginning where the gap ends.
TEST(KmlSegmentWriter, SegmentsKeepTheirPositionsApart) {
  if (!testing::HasProgram("ogrinfo")) GTEST_SKIP() << "no ogrinfo";
  testing::TempDir folder;
  const std::string path = folder.Path("track.kml");
  testing::WriteFile(path, WriteDocument({false, true, false}));
  const auto read = testing::ReadWithGdal(path);
  ASSERT_EQ(read.size(), 1u);
  // The whole geometry is compared, so latitudes and heights count too, which the cases above
  // leave out. The lines end at 3.3 and begin again at 3.4 with no point in common.
  EXPECT_EQ(read[0].geometry,
            "MULTILINESTRING Z ((3.1 43.0 100,3.2 43.0 101,3.3 43.0 102),(3.4 43.0 103,3.5 43.0 104))");
}

}  // namespace
}  // namespace routemill
