/*
 * Turns the records' times of day into points in time by carrying a day number from one record to
 * the next. Next must see the records in track order, once each, since every call compares its
 * time with the one before and may move the day.
 */
#include "extras/track_clock.h"

#include <cstdlib>
#include <string>

#include "extras/output_options.h"
#include "extras/track_date.h"

namespace routemill {
namespace {

// The day of -1, 0, +1 relative to the name's day that puts seconds_of_day nearest to its time.
int NearestDayOffset(int seconds_of_day, int name_seconds_of_day) {
  // Starting with 0 and asking for a strictly smaller distance keeps the name's day on a tie. A
  // name at 00:10:00 and a first record at 23:10:00 lie 82800 seconds apart on the same day but
  // 3600 with offset -1.
  int best = 0;
  for (const int offset : {-1, 1}) {
    const auto distance = [&](int day) {
      return std::abs(day * kSecondsPerDay + seconds_of_day - name_seconds_of_day);
    };
    if (distance(offset) < distance(best)) best = offset;
  }
  return best;
}

void RefuseDayOutsideTheYears(std::int64_t day) {
  static const std::int64_t first = DaysSinceEpoch({kFirstYear, 1, 1});
  static const std::int64_t last = DaysSinceEpoch({kLastYear, 12, 31});
  if (day < first || day > last) {
    throw EConversionOptionError("The times of the track's points fall outside the years " +
                                 std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
                                 ".");
  }
}

}  // namespace

TTrackClock::TTrackClock(std::int64_t first_day, std::optional<int> name_seconds_of_day)
    : day_(first_day), name_seconds_of_day_(name_seconds_of_day) {}

std::int64_t TTrackClock::Next(std::string_view hhmmss) {
  const std::optional<int> seconds = SecondsOfDay(hhmmss);
  if (!seconds) {
    throw EConversionOptionError("The time \"" + std::string(hhmmss) +
                                 "\" of a record is no time of day (hhmmss); filtering leaves "
                                 "such records out.");
  }
  // Only the first record is set against the file name; after it the day moves forward only.
  if (!previous_ && name_seconds_of_day_)
    day_ += NearestDayOffset(*seconds, *name_seconds_of_day_);
  // 235959 followed by 000001 is 86398 seconds back and starts the next day. 120000 followed by
  // 115900 is 60 seconds back and keeps the day, so the result can be smaller than the one before.
  if (previous_ && *seconds < *previous_ && !IsStepBack(*seconds - *previous_)) ++day_;
  previous_ = seconds;
  RefuseDayOutsideTheYears(day_);
  return day_ * kSecondsPerDay + *seconds;
}

}  // namespace routemill
