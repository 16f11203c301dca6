#pragma once
// The point in time of every record of a track: its day, and the time of day of field 2.
#include <cstdint>
#include <optional>
#include <string_view>

namespace routemill {

// Counts the records' times of day on from the day the track began: a time of day twelve hours
// or more before the one before it means the next day; one less far back (a damaged record's)
// keeps the day. Times are seconds since 1970-01-01T00:00:00Z.
class TTrackClock {
 public:
  // first_day: days since 1970-01-01 of the track's first record. GoPal writes the records' times
  // in UTC and names the file after the local time at which it began; given that time
  // (name_seconds_of_day), the first record lies on the day before first_day, on it or on the day
  // after, whichever puts it nearest to the name's time (true for the time zones within twelve
  // hours of UTC).
  explicit TTrackClock(std::int64_t first_day = 0,
                       std::optional<int> name_seconds_of_day = std::nullopt);

  // The point in time of the next record, whose field 2 is hhmmss. Raises
  // EConversionOptionError when the text is no time of day, or when the point in time falls
  // outside the years kFirstYear to kLastYear (extras/track_date.h).
  std::int64_t Next(std::string_view hhmmss);

 private:
  std::int64_t day_;
  std::optional<int> name_seconds_of_day_;
  std::optional<int> previous_;
};

}  // namespace routemill
