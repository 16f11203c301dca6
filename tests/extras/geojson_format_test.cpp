// The GeoJSON format read back by GDAL and by Python's JSON parser.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extras/output_options.h"
#include "support/read_back.h"
#include "support/temp_dir.h"
#include "track_file_settings.h"

namespace routemill {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kDamaged = std::string(ROUTEMILL_FIXTURES_DIR) + "/A_20080712_100501.trk";

// Texts that JSON escapes, a colour and a transparency.
TConversionSettings Settings(const std::string& input, const std::string& output) {
  TConversionSettings settings = testing::TrackFileSettings(input, output);
  // Moved in whole: MinGW's GCC 12 sees overlapping copies in assigning a literal (-Wrestrict).
  settings.PlacemarkName = std::string("Route \"XY\"");
  settings.Description = std::string("Line 1\r\nLine 2");
  settings.LineColor = 0x3080FF;  // red FF, green 80, blue 30
  settings.Transparency = 51;
  return settings;
}

std::vector<std::string> AllPositions(const std::vector<testing::GdalFeature>& features) {
  std::vector<std::string> positions;
  for (const testing::GdalFeature& feature : features) {
    for (const std::string& position : testing::WktPositions(feature.geometry))
      positions.push_back(position);
  }
  return positions;
}

TOutputOptions Options(bool time, bool segments, bool speed) {
  TOutputOptions options;
  options.Format = OutputFormatNamed("geojson");
  options.Time = time;
  if (segments) options.SplitGapSeconds = 10;
  options.ColorBySpeed = speed;
  return options;
}

// GDAL reads the same features and positions from the GeoJSON as from the KML of the options.
TEST(GeoJsonFormat, HoldsWhatTheKmlHolds) {
  if (!testing::HasProgram("ogrinfo")) GTEST_SKIP() << "no ogrinfo";
  const TOutputOptions cases[] = {Options(false, false, false), Options(true, false, false),
                                  Options(false, true, false), Options(false, false, true),
                                  Options(true, true, true)};
  for (const TOutputOptions& geojson : cases) {
    testing::TempDir folder;
    TOutputOptions kml = geojson;
    kml.Format = OutputFormatNamed("kml");
    const TConversionSettings kml_settings = Settings(kDamaged, folder.Path("out.kml"));
    const TConversionSettings json_settings = Settings(kDamaged, folder.Path("out.geojson"));
    EXPECT_EQ(ConvertTrackFileWith(kml_settings, kml).Points, 21u);
    EXPECT_EQ(ConvertTrackFileWith(json_settings, geojson).Points, 21u);
    const auto from_kml = testing::ReadWithGdal(kml_settings.OutputFile);
    const auto from_json = testing::ReadWithGdal(json_settings.OutputFile);
    ASSERT_EQ(from_json.size(), from_kml.size());
    EXPECT_EQ(AllPositions(from_json), AllPositions(from_kml));
    EXPECT_EQ(from_json.front().layer, "Tracks");
    EXPECT_EQ(from_json.front().geometry.substr(0, 5), from_kml.front().geometry.substr(0, 5));
  }
}

TEST(GeoJsonFormat, PropertiesAndTimesByTheJsonParser) {
  if (!testing::HasProgram("python3")) GTEST_SKIP() << "no python3";
  struct Case {
    TOutputOptions options;
    std::vector<std::string> lines;
  };
  const std::string head = "FeatureCollection|Tracks";
  const std::string style = "|Route \"XY\"|#FF8030|3|0.8|";
  const Case cases[] = {
      {Options(false, false, false),
       {head, "LineString|21" + style + "-|2.944362 43.262117 295.28|-"}},
      {Options(true, true, false),
       // The first record, alone in its segment, joins the segment after it.
       {head, std::string("MultiLineString|21").append(style) + "True|2.944362 43.262117 295.28|" +
                  "2008-07-12T08:05:58Z"}},
  };
  for (const Case& c : cases) {
    testing::TempDir folder;
    const TConversionSettings settings = Settings(kDamaged, folder.Path("out.geojson"));
    ConvertTrackFileWith(settings, c.options);
    EXPECT_EQ(testing::ReadGeoJsonWithPython(settings.OutputFile), c.lines);
  }
  // Pieces of the speed classes, each named after its class and in its colour; the first point,
  // alone in its class, joins the piece after it.
  testing::TempDir folder;
  const std::string input = folder.Path("track20080703_120000.trk");
  testing::WriteFile(input,
                     "1, 100000, 8.100000, 50.100000, 100, 5, 2, 1.1, 8\r\n"
                     "2, 100001, 8.100100, 50.100000, 100, 15, 2, 1.1, 8\r\n"
                     "3, 100002, 8.100200, 50.100000, 100, 15, 2, 1.1, 8\r\n"
                     "4, 100003, 8.100300, 50.100000, 100, 5, 2, 1.1, 8\r\n");
  const TConversionSettings settings = Settings(input, folder.Path("out.geojson"));
  ConvertTrackFileWith(settings, Options(true, false, true));
  EXPECT_THAT(testing::ReadGeoJsonWithPython(settings.OutputFile),
              ElementsAre(head, HasSubstr("LineString|4|10-20 km/h|#27FF00|3|0.8|True|"),
                          HasSubstr("LineString|2|0-10 km/h|#00FF00|3|0.8|True|")));
}

// The texts of the track are written as they are where JSON takes them as numbers; leading
// zeros, which JSON does not allow, are left out. Clamped to the ground, positions have two
// numbers.
TEST(GeoJsonFormat, NumbersAreJsonNumbersOfTheSameValue) {
  if (!testing::HasProgram("python3")) GTEST_SKIP() << "no python3";
  testing::TempDir folder;
  const std::string input = folder.Path("zeros.trk");
  testing::WriteFile(input,
                     "1, 120000, 08.500000, 050.250000, -0012.50, 0036, 2, 1.1, 8\r\n"
                     "2, 120001, -0.100000, 0.000100, 0, 0.000, 2, 1.1, 8\r\n");
  struct Case {
    bool height;
    std::string first;
    std::string texts;
  };
  const Case cases[] = {
      {true, "|8.5 50.25 -12.5|", "[[8.500000,50.250000,-12.50],[-0.100000,0.000100,0]]"},
      {false, "|8.5 50.25|", "[[8.500000,50.250000],[-0.100000,0.000100]]"},
  };
  for (const Case& c : cases) {
    TConversionSettings settings = Settings(input, folder.Path("out.geojson"));
    settings.ExportHeight = c.height;
    ConvertTrackFileWith(settings, Options(false, false, false));
    const std::vector<std::string> lines = testing::ReadGeoJsonWithPython(settings.OutputFile);
    ASSERT_EQ(lines.size(), 2u) << lines.front();
    EXPECT_THAT(lines[1], HasSubstr(c.first));
    EXPECT_THAT(testing::ReadFile(settings.OutputFile).value(), HasSubstr(c.texts));
  }
}

}  // namespace
}  // namespace routemill
