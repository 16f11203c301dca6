/*
 * Checks how the start of a track, a date and a time of day, is found in the track's own records.
 * The tests go from one line of text, to a whole file in which one line decides, to a full
 * conversion whose output is read back with GDAL. An empty optional stands for no start found.
 * Where files are used, each case is written into a temporary folder just before the code under
 * test reads it.
 */
#include "extras/record_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "convert/conversion_settings.h"
#include "support/read_back.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

// Nine fields, the second being the time of day 21:32:32. The cases append a date as the tenth
// field and two more to reach twelve.
constexpr const char* kRecord =
    "38528677, 213232, 8.232662, 50.307048, 341.95, 180.227, 2, 0.766000, 11";

TEST(RecordStartOfLine, TheDateOfTwelveFields) {
  struct Case {
    std::string line;
    std::optional<TTrackDate> date;
  };
  const std::string record = kRecord;
  // One bad part refuses the whole line: 246000 gives no start although the date behind it is
  // good.
  const Case cases[] = {
      {record + ", 20091106, 0, 300", TTrackDate{2009, 11, 6}},
      {record + ", 20240229, 17, 5", TTrackDate{2024, 2, 29}},
      {record, std::nullopt},                               // nine fields
      {record + ", 20091106, 0", std::nullopt},             // eleven
      {record + ", 20091106, 0, 300, 1", std::nullopt},     // thirteen
      {record + ", 20230229, 0, 300", std::nullopt},        // no such day
      {record + ", 2009116, 0, 300", std::nullopt},         // seven digits
      {record + ", 2009-11-06, 0, 300", std::nullopt},      // not digits
      {record + ",20091106, 0, 300", std::nullopt},         // no blank after the comma
      {"x" + record + ", 20091106, 0, 300", std::nullopt},  // no record
      {"38528677, 246000, 8.232662, 50.307048, 341.95, 180.227, 2, 0.766000, 11, 20091106, 0, 300",
       std::nullopt},  // no time of day
  };
  for (const Case& c : cases) {
    const std::optional<TRecordStart> start = RecordStartOfLine(c.line);
    // Fatal, since a mismatch would let the lines below read an empty optional.
    ASSERT_EQ(start.has_value(), c.date.has_value()) << c.line;
    if (!start) continue;
    EXPECT_EQ(start->Date.Year, c.date->Year) << c.line;
    EXPECT_EQ(start->Date.Month, c.date->Month) << c.line;
    EXPECT_EQ(start->Date.Day, c.date->Day) << c.line;
    // 213232 gives 21 * 3600 + 32 * 60 + 32 = 77552 seconds.
    EXPECT_EQ(start->SecondsOfDay, (21 * 60 + 32) * 60 + 32) << c.line;
  }
}

// The first line of a position decides; null positions and lines without a record before it do
// not.
TEST(RecordStartOfTrack, TheFirstPositionsRecordDecides) {
  const std::string record = kRecord;
  // Its date is valid and falls on day 1, so taking this line by mistake would show as 1 where 6
  // is expected.
  const std::string null_position =
      "1, 213000, 0.000000, 0.000000, 0, 0, 0, 0.000000, 0, 20000101, 0, 0\r\n";
  struct Case {
    std::string text;
    std::optional<int> day;
  };
  // In the third case the first position has nine fields, and the search ends there with nothing
  // instead of going on to the dated record below it.
  const Case cases[] = {
      {"header\r\n" + null_position + record + ", 20091106, 0, 300\r\n" + record +
           ", 20091107, 0, 300\r\n",
       6},
      {record + ", 20091106, 0, 300", 6},  // without a line break at the end
      {record + "\n" + record + ", 20091106, 0, 300\n", std::nullopt},
      {null_position, std::nullopt},
      {std::string("\0", 1) + record + ", 20091106, 0, 300\n", std::nullopt},
      {"", std::nullopt},
  };
  testing::TempDir folder;
  for (const Case& c : cases) {
    // The name holds no date, so a date can come only from the text.
    const std::string path = folder.Path("trip.trk");
    testing::WriteFile(path, c.text);
    const std::optional<TRecordStart> start = RecordStartOfTrack(path);
    ASSERT_EQ(start.has_value(), c.day.has_value()) << c.text;
    if (start) {
      EXPECT_EQ(start->Date.Day, *c.day) << c.text;
    }
  }
  // A file that cannot be found gives an empty result, not an exception.
  EXPECT_FALSE(RecordStartOfTrack(folder.Path("missing.trk")));
}

// Records of 12 fields crossing midnight UTC: their own date, the next day after midnight,
// whatever the file's name says; a date given still wins.
TEST(ConvertTrackFileWith, TimesFromTheRecordsDate) {
  if (!testing::HasProgram("ogrinfo")) GTEST_SKIP() << "no ogrinfo";
  testing::TempDir folder;
  std::string track;
  const char* times[] = {"235958", "235959", "0", "1"};
  for (int i = 0; i < 4; ++i) {
    // The date changes between i = 1 and i = 2, just where the time falls from 235959 to 0.
    track += "1, " + std::string(times[i]) + ", 8.2326" + std::to_string(i) +
             ", 50.307048, 341.95, 80.2, 2, 0.766000, 11, " + (i < 2 ? "20091106" : "20091107") +
             ", 0, 300\r\n";
  }
  struct Case {
    const char* name;
    std::optional<TTrackDate> date;
    const char* begin;
    const char* end;
  };
  // In the last case the records' dates are ignored: the count starts at 2010-01-02, and the fall
  // from 23:59:59 to 0 moves the end to 2010-01-03.
  const Case cases[] = {
      {"trip.trk", std::nullopt, "2009/11/06 23:59:58+00", "2009/11/07 00:00:01+00"},
      {"track20080703_235958.trk", std::nullopt, "2009/11/06 23:59:58+00",
       "2009/11/07 00:00:01+00"},
      {"trip.trk", TTrackDate{2010, 1, 2}, "2010/01/02 23:59:58+00", "2010/01/03 00:00:01+00"},
  };
  for (const Case& c : cases) {
    TConversionSettings settings;
    settings.InputFile = folder.Path(c.name);
    settings.OutputFile = folder.Path("out.kml");
    testing::WriteFile(settings.InputFile, track);
    TOutputOptions options;
    options.Time = true;
    options.Date = c.date;
    EXPECT_EQ(ConvertTrackFileWith(settings, options).Points, 4u);
    const auto features = testing::ReadWithGdal(settings.OutputFile);
    // Fatal, because features[0] is read next.
    ASSERT_EQ(features.size(), 1u);
    EXPECT_EQ(features[0].fields.at("begin"), c.begin) << c.name;
    EXPECT_EQ(features[0].fields.at("end"), c.end) << c.name;
  }
}

}  // namespace
}  // namespace routemill
