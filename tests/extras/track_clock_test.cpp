#include "extras/track_clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "extras/output_options.h"
#include "extras/track_date.h"

namespace routemill {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

std::vector<std::string> TimesOf(TTrackClock clock, const std::vector<std::string>& hhmmss) {
  std::vector<std::string> texts;
  for (const std::string& time : hhmmss) texts.push_back(UtcTimeText(clock.Next(time)));
  return texts;
}

TEST(TrackClock, ATimeOfDayTwelveHoursOrMoreBackIsTheNextDay) {
  const TTrackClock clock(DaysSinceEpoch({2024, 2, 28}));
  EXPECT_THAT(TimesOf(clock, {"235958", "235959", "235959", "0", "1", "120001", "1"}),
              ElementsAreArray({"2024-02-28T23:59:58Z", "2024-02-28T23:59:59Z",
                                "2024-02-28T23:59:59Z", "2024-02-29T00:00:00Z",
                                "2024-02-29T00:00:01Z", "2024-02-29T12:00:01Z",
                                "2024-03-01T00:00:01Z"}));
}

// A damaged record's time a little before the one before it is no day later, and the records
// after it keep their day.
TEST(TrackClock, AStepBackOfLessThanTwelveHoursKeepsTheDay) {
  const TTrackClock clock(DaysSinceEpoch({2024, 2, 28}));
  EXPECT_THAT(TimesOf(clock, {"120000", "120001", "120000", "120002", "000003", "120002"}),
              ElementsAreArray({"2024-02-28T12:00:00Z", "2024-02-28T12:00:01Z",
                                "2024-02-28T12:00:00Z", "2024-02-28T12:00:02Z",
                                "2024-02-28T00:00:03Z", "2024-02-28T12:00:02Z"}));
}

// The name holds the local time at which the track began, the records UTC: the first record lies
// on the name's day, the day before or the day after, whichever is nearest to the name's time.
TEST(TrackClock, FirstDayNearestToTheNamesLocalTime) {
  struct Case {
    const char* name_time;
    const char* first_record;
    const char* when;
  };
  const Case cases[] = {
      {"100501", "080556", "2008-07-12T08:05:56Z"},  // two hours east of UTC
      {"003000", "223005", "2008-07-11T22:30:05Z"},  // local midnight passed, UTC's not yet
      {"233000", "043000", "2008-07-13T04:30:00Z"},  // five hours west: UTC's day is the next
      {"235959", "235959", "2008-07-12T23:59:59Z"},
      {"000000", "120000", "2008-07-12T12:00:00Z"},  // twelve hours either way: the name's day
  };
  const std::int64_t day = DaysSinceEpoch({2008, 7, 12});
  for (const Case& c : cases) {
    TTrackClock clock(day, SecondsOfDay(c.name_time));
    EXPECT_EQ(UtcTimeText(clock.Next(c.first_record)), c.when) << c.name_time;
  }
  EXPECT_EQ(UtcTimeText(TTrackClock(day).Next("223005")), "2008-07-12T22:30:05Z");
}

// Every time written must be an xsd:dateTime of the years 1 to 9999.
TEST(TrackClock, ATimeBeforeTheYearOneOrAfter9999Raises) {
  struct Case {
    TTrackDate name_date;
    const char* name_time;
    std::vector<std::string> records;
    std::optional<std::string> last_when;  // nothing: raises
  };
  const Case cases[] = {
      {{1, 1, 1}, "003000", {"223005"}, std::nullopt},
      {{1, 1, 1}, "003000", {"003005"}, "0001-01-01T00:30:05Z"},
      {{9999, 12, 31}, "235000", {"235959"}, "9999-12-31T23:59:59Z"},
      {{9999, 12, 31}, "235000", {"235959", "000001"}, std::nullopt},
  };
  for (const Case& c : cases) {
    TTrackClock clock(DaysSinceEpoch(c.name_date), SecondsOfDay(c.name_time));
    try {
      std::optional<std::string> when;
      for (const std::string& record : c.records) when = UtcTimeText(clock.Next(record));
      EXPECT_EQ(c.last_when, when) << c.records.back();
    } catch (const EConversionOptionError& error) {
      EXPECT_EQ(c.last_when, std::nullopt) << c.records.back();
      EXPECT_THAT(error.what(), HasSubstr("years 1 to 9999"));
    }
  }
}

TEST(TrackClock, ATextThatIsNoTimeOfDayRaises) {
  TTrackClock clock;
  clock.Next("120000");
  try {
    clock.Next("996161");
    FAIL() << "no error";
  } catch (const EConversionOptionError& error) {
    EXPECT_THAT(error.what(), HasSubstr("\"996161\""));
  }
}

}  // namespace
}  // namespace routemill
