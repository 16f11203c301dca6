/*
 * Runs whole conversions of two fixture tracks through ConvertTrackFileWith and checks the files
 * that result. Options that change nothing are compared byte for byte with ConvertTrackFile's
 * document, while filtered, timed and split output is read back by ogrinfo or gpsbabel. Tests that
 * need those programs are skipped where they are not installed. Where the options cannot be
 * applied, the conversion has to raise EConversionOptionError and leave no output in the folder.
 */
#include "extras/output_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "convert/convert_command.h"
#include "support/read_back.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The start in the file's name matters: the date in it, 2008-07-03, is what the records' times are
// joined to when no date is given.
const std::string kWalk = std::string(ROUTEMILL_FIXTURES_DIR) + "/track20080703_173036.trk";
const std::string kDamaged = std::string(ROUTEMILL_FIXTURES_DIR) + "/A_20080712_100501.trk";

// Settings shared by the tests, so that two conversions of one input differ only in their options
// and output path. Heights are exported, which gives each position a third number.
TConversionSettings Settings(const std::string& input, const std::string& output) {
  TConversionSettings settings;
  settings.InputFile = input;
  settings.OutputFile = output;
  settings.FolderName = "Tracks";
  settings.PlacemarkName = "RouteXY";
  settings.WidthText = "3";
  settings.ExportHeight = true;
  return settings;
}

std::vector<std::string> Positions(const std::string& source) {
  const auto features = testing::ReadWithGdal(source);
  EXPECT_EQ(features.size(), 1u) << source;
  // EXPECT_EQ lets the function go on after a mismatch, so an empty result must not be indexed.
  return features.empty() ? std::vector<std::string>{} : testing::WktPositions(features[0].geometry);
}

// Options that leave this track's document as the window writes it.
TEST(ConvertTrackFileWith, WithoutChangesTheWindowsDocument) {
  testing::TempDir folder;
  const TConversionSettings window = Settings(kWalk, folder.Path("window.kml"));
  ConvertTrackFile(window);
  const std::string expected = testing::ReadFile(window.OutputFile).value();
  TOutputOptions filter;
  filter.Filter = true;  // the walk holds no damaged record
  TOutputOptions date_alone;
  // Without Time the date has nothing to apply to, so the document stays the same.
  date_alone.Date = TTrackDate{2010, 1, 2};
  for (const TOutputOptions& options : {TOutputOptions{}, filter, date_alone}) {
    const TConversionSettings settings = Settings(kWalk, folder.Path("out.kml"));
    const TTrackLineCounts counts = ConvertTrackFileWith(settings, options);
    EXPECT_EQ(counts.Points, 41u);
    EXPECT_EQ(counts.Filtered, 0u);
    // A byte comparison, kept in EXPECT_TRUE so that a failure does not print both documents.
    EXPECT_TRUE(testing::ReadFile(settings.OutputFile) == expected);
  }
}

TEST(ConvertTrackFileWith, FilterLeavesOutTheDamagedRecords) {
  if (!testing::HasProgram("ogrinfo")) GTEST_SKIP() << "no ogrinfo";
  testing::TempDir folder;
  const TConversionSettings settings = Settings(kDamaged, folder.Path("out.kml"));
  // Default options keep the damaged records, which proves that they reach the output when nothing
  // filters them.
  ConvertTrackFileWith(settings, {});
  const std::vector<std::string> all = Positions(settings.OutputFile);
  EXPECT_EQ(all.size(), 21u);
  EXPECT_THAT(all, Contains(HasSubstr("29.44372 ")));
  // The spaces on both sides tie the number to the middle column, the latitude; the longitude
  // above is tied by the space after it.
  EXPECT_THAT(all, Contains(HasSubstr(" 343.262108 ")));

  TOutputOptions options;
  options.Filter = true;
  // Writes over the first output, so the positions read next come from the filtered run: 21 points
  // less 2 are 19.
  const TTrackLineCounts counts = ConvertTrackFileWith(settings, options);
  EXPECT_EQ(counts.Filtered, 2u);
  EXPECT_EQ(counts.Points, 19u);
  const std::vector<std::string> kept = Positions(settings.OutputFile);
  EXPECT_EQ(kept.size(), 19u);
  EXPECT_THAT(kept, Each(Not(HasSubstr("29.44372 "))));
  EXPECT_THAT(kept, Each(Not(HasSubstr(" 343.262108 "))));
}

// GoPal names the file after the local start, two hours ahead of the records' UTC here.
TEST(ConvertTrackFileWith, TimesFromTheNameOrTheDateGiven) {
  if (!testing::HasProgram("ogrinfo")) GTEST_SKIP() << "no ogrinfo";
  struct Case {
    std::optional<TTrackDate> date;
    const char* begin;
    const char* end;
  };
  // The name gives 17:30:36 on 2008-07-03, the records 15:30:36 UTC. A given date replaces only
  // the day; the time of day still comes from the records. The 41 points span 40 seconds.
  const Case cases[] = {
      {std::nullopt, "2008/07/03 15:30:36+00", "2008/07/03 15:31:16+00"},
      {TTrackDate{2010, 1, 2}, "2010/01/02 15:30:36+00", "2010/01/02 15:31:16+00"},
  };
  for (const Case& c : cases) {
    testing::TempDir folder;
    const TConversionSettings settings = Settings(kWalk, folder.Path("out.kml"));
    TOutputOptions options;
    options.Time = true;
    options.Date = c.date;
    ConvertTrackFileWith(settings, options);
    const auto features = testing::ReadWithGdal(settings.OutputFile);
    ASSERT_EQ(features.size(), 1u);
    EXPECT_EQ(features[0].fields.at("begin"), c.begin);
    EXPECT_EQ(features[0].fields.at("end"), c.end);
    const auto positions = testing::WktPositions(features[0].geometry);
    // Ends the test on a wrong count, since the next line indexes the fifteenth position.
    ASSERT_EQ(positions.size(), 41u);
    EXPECT_EQ(positions[14], "3.198282 43.330257 6.55");
  }
}

TEST(ConvertTrackFileWith, TimesWithoutADateRaiseAndWriteNothing) {
  testing::TempDir folder;
  const std::string input = folder.Path("trip.trk");
  // The same records under a name that has no date in it, so the times cannot be placed on a day.
  testing::WriteFile(input, testing::ReadFile(kWalk).value());
  TOutputOptions options;
  options.Time = true;
  try {
    ConvertTrackFileWith(Settings(input, folder.Path("out.kml")), options);
    FAIL() << "no error";
  } catch (const EConversionOptionError& error) {
    EXPECT_THAT(error.what(), HasSubstr("\"trip.trk\" holds no date"));
  }
  // Only the input is left: the error comes without even an empty output file staying behind.
  EXPECT_THAT(folder.Entries(), ElementsAre("trip.trk"));
}

TEST(ConvertTrackFileWith, ValuesThatCannotBeAppliedRaise) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  struct Case {
    TOutputOptions options;
    const char* message;
  };
  std::vector<Case> cases;
  // NaN compares false with every number, so a plain test for "zero or less" would let it through;
  // infinity would pass such a test too.
  for (const double speed : {0.0, -5.0, nan, infinity}) {
    cases.push_back({{}, "highest speed"});
    cases.back().options.Filter = true;
    cases.back().options.MaxSpeedKmh = speed;
  }
  // A negative gap is refused, and so are the two values that are no finite number.
  for (const double gap : {-1.0, nan, infinity}) {
    cases.push_back({{}, "gap between segments"});
    cases.back().options.SplitGapSeconds = gap;
  }
  // 2009 is no leap year, so the 29th does not exist though day and month are each in range. Time
  // is set so that the date is needed.
  cases.push_back({{}, "no date 2009-02-29"});
  cases.back().options.Time = true;
  cases.back().options.Date = TTrackDate{2009, 2, 29};
  // The whole sentence is checked here, as it tells the user which formats to choose instead.
  cases.push_back({{}, "GPX has no line colours: colours by speed need KML, KMZ or GeoJSON."});
  cases.back().options.Format = OutputFormatNamed("gpx");
  cases.back().options.ColorBySpeed = true;
  for (const Case& c : cases) {
    testing::TempDir folder;
    try {
      ConvertTrackFileWith(Settings(kWalk, folder.Path("out.kml")), c.options);
      // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL would
      // end the test.
      ADD_FAILURE() << "no error: " << c.message;
    } catch (const EConversionOptionError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message));
    }
    EXPECT_TRUE(folder.Entries().empty()) << c.message;
  }
}

// Each format read back by independent readers, with the filter, times and segments at once: the
// second record, 18 s after the first, would begin a second segment where the gap is 10 s, but
// the first alone is no line and joins it.
TEST(ConvertTrackFileWith, EveryFormatReadsBack) {
  if (!testing::HasProgram("ogrinfo") || !testing::HasProgram("gpsbabel"))
    GTEST_SKIP() << "no ogrinfo or gpsbabel";
  TOutputOptions options;
  options.Filter = true;
  options.Time = true;
  options.SplitGapSeconds = 10;
  // GPSBabel gives heights to a tenth.
  const std::string first = "43.262117,2.944362,295.3,2008/07/12,08:05:58";
  const std::string last = "43.262108,2.944372,248.8,2008/07/12,08:06:36";
  for (const std::string format_name : {"kml", "kmz", "gpx"}) {
    testing::TempDir folder;
    const TOutputFormat* format = OutputFormatNamed(format_name);
    ASSERT_TRUE(format) << format_name;
    const std::string name = "out" + std::string(format->Extension);
    const TConversionSettings settings = Settings(kDamaged, folder.Path(name));
    options.Format = format;
    EXPECT_EQ(ConvertTrackFileWith(settings, options).Points, 19u) << name;
    // The output must be alone in the folder, with no working file beside it.
    EXPECT_THAT(folder.Entries(), ElementsAre(name));
    if (format_name == "gpx") {
      const auto points = testing::ReadGpxWithGpsbabel(settings.OutputFile);
      ASSERT_EQ(points.size(), 19u);
      EXPECT_EQ(points.front(), first);
      EXPECT_EQ(points.back(), last);
      continue;
    }
    // The KMZ is read through its entry, so the same checks serve for the bare KML and the packed
    // one.
    const std::string source = format_name == "kmz"
                                   ? "/vsizip/" + settings.OutputFile + "/doc.kml"
                                   : settings.OutputFile;
    const auto features = testing::ReadWithGdal(source);
    ASSERT_EQ(features.size(), 1u) << name;
    // With a gap set the geometry is a multi-line even when it holds one line.
    EXPECT_THAT(features[0].geometry,
                HasSubstr("MULTILINESTRING Z ((2.944362 43.262117 295.28,2.944377 43.262105 "));
    // "),(" would stand between two lines, so its absence proves that the first point joined the
    // second segment.
    EXPECT_THAT(features[0].geometry, Not(HasSubstr("),(")));
    EXPECT_EQ(testing::WktPositions(features[0].geometry).size(), 19u);
    EXPECT_EQ(features[0].fields.at("begin"), "2008/07/12 08:05:58+00");
    EXPECT_EQ(features[0].fields.at("end"), "2008/07/12 08:06:36+00");
  }
}

}  // namespace
}  // namespace routemill
