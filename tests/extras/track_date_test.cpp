#include "extras/track_date.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/native_path.h"

namespace routemill {
namespace {

TEST(TrackStartOfFileName, DateAndTimeOfGoPalNames) {
  struct Case {
    const char* path;
    std::optional<TTrackDate> date;
    std::optional<int> seconds_of_day;
  };
  const Case cases[] = {
      {"track20080703_173036.trk", TTrackDate{2008, 7, 3}, (17 * 60 + 30) * 60 + 36},
      {"A_20080712_100501.trk", TTrackDate{2008, 7, 12}, (10 * 60 + 5) * 60 + 1},
      // The name part only, and a time whose leading zero is left out.
      {"/trips/20190101_120000/track20090315_74213.trk", TTrackDate{2009, 3, 15},
       (7 * 60 + 42) * 60 + 13},
      {"track20240229_000000.trk", TTrackDate{2024, 2, 29}, 0},
      // A date without a time, or with digits that are no time of day.
      {"track20080703.trk", TTrackDate{2008, 7, 3}, std::nullopt},
      {"track20080703_246000.trk", TTrackDate{2008, 7, 3}, std::nullopt},
      {"track20080703_1234567.trk", TTrackDate{2008, 7, 3}, std::nullopt},
      // The first eight digits in a row that form a date.
      {"99999999_track20080703_173036.trk", TTrackDate{2008, 7, 3}, (17 * 60 + 30) * 60 + 36},
      {"track20230229_120000.trk", std::nullopt, std::nullopt},   // not a leap year
      {"track20081301_120000.trk", std::nullopt, std::nullopt},   // month 13
      {"track200807031_120000.trk", std::nullopt, std::nullopt},  // nine digits
      {"track2008073_120000.trk", std::nullopt, std::nullopt},    // seven digits
      {"/data/20080703/trip.trk", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      // The years 1 to 9999 only, which every xsd:dateTime can be written in.
      {"track00000101_120000.trk", std::nullopt, std::nullopt},
      {"track00010101_000000.trk", TTrackDate{1, 1, 1}, 0},
      {"track99991231_235959.trk", TTrackDate{9999, 12, 31}, kSecondsPerDay - 1},
  };
  for (const Case& c : cases) {
    const std::optional<TTrackNameStart> start = TrackStartOfFileName(testing::NativePath(c.path));
    ASSERT_EQ(start.has_value(), c.date.has_value()) << c.path;
    if (!start) continue;
    EXPECT_EQ(start->Date.Year, c.date->Year) << c.path;
    EXPECT_EQ(start->Date.Month, c.date->Month) << c.path;
    EXPECT_EQ(start->Date.Day, c.date->Day) << c.path;
    EXPECT_EQ(start->SecondsOfDay, c.seconds_of_day) << c.path;
  }
}

TEST(SecondsOfDay, TimesWrittenHhmmss) {
  struct Case {
    const char* text;
    std::optional<int> seconds;
  };
  const Case cases[] = {
      {"000000", 0},      {"080556", (8 * 60 + 5) * 60 + 56},
      {"235959", 86399},  {"5", 5},
      {"153", 60 + 53},   {"240000", std::nullopt},
      {"126000", std::nullopt}, {"120060", std::nullopt},
      {"1234567", std::nullopt}, {"", std::nullopt},
      {"12a456", std::nullopt},  {"-10000", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SecondsOfDay(c.text), c.seconds) << c.text;
}

TEST(UtcTimeText, DaysAndSecondsFromTheEpoch) {
  struct Case {
    TTrackDate date;
    int seconds_of_day;
    const char* text;
  };
  const Case cases[] = {
      {{1970, 1, 1}, 0, "1970-01-01T00:00:00Z"},
      {{2008, 7, 3}, (15 * 60 + 30) * 60 + 36, "2008-07-03T15:30:36Z"},
      {{2024, 2, 29}, 86399, "2024-02-29T23:59:59Z"},
      {{2024, 2, 28}, 86400, "2024-02-29T00:00:00Z"},  // a whole day on
      {{2100, 2, 28}, 86400, "2100-03-01T00:00:00Z"},  // 2100 is no leap year
      {{1999, 12, 31}, 86400 + 1, "2000-01-01T00:00:01Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UtcTimeText(DaysSinceEpoch(c.date) * kSecondsPerDay + c.seconds_of_day), c.text);
  }
}

TEST(IsValidDate, CalendarDays) {
  EXPECT_TRUE(IsValidDate({2000, 2, 29}));
  EXPECT_TRUE(IsValidDate({2008, 12, 31}));
  EXPECT_FALSE(IsValidDate({1900, 2, 29}));
  EXPECT_FALSE(IsValidDate({2008, 4, 31}));
  EXPECT_FALSE(IsValidDate({2008, 0, 1}));
  EXPECT_FALSE(IsValidDate({2008, 1, 0}));
  EXPECT_FALSE(IsValidDate({2008, 256 + 1, 1}));  // not taken for January by an 8-bit month
  EXPECT_TRUE(IsValidDate({1, 1, 1}));
  EXPECT_TRUE(IsValidDate({9999, 12, 31}));
  EXPECT_FALSE(IsValidDate({0, 1, 1}));
  EXPECT_FALSE(IsValidDate({-1, 12, 31}));
  EXPECT_FALSE(IsValidDate({10000, 1, 1}));
}

}  // namespace
}  // namespace routemill
