#pragma once
// The calendar of a track: the date its file name holds, times of day written hhmmss, and the
// texts of points in time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "extras/output_options.h"

namespace routemill {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

// A track's start as its file name gives it. GoPal names a track after the local date and time
// at which it began: "track20080703_173036.trk", "A_20080712_100501.trk" (eight digits of the
// date, an underscore, the time hhmmss, whose leading zeros may be left out).
struct TTrackNameStart {
  TTrackDate Date;
  std::optional<int> SecondsOfDay;  // when a time of day follows the date
};

// The start held by the name part of path: the first eight digits in a row that form a date,
// with the time of day that may follow them. Nothing when the name holds no date.
std::optional<TTrackNameStart> TrackStartOfFileName(std::string_view path);

// The years a date may have: those every xsd:dateTime can be written in, four digits.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

// Whether the date exists in the Gregorian calendar, in the years kFirstYear to kLastYear.
bool IsValidDate(const TTrackDate& date);

// Days from 1970-01-01 to the date.
std::int64_t DaysSinceEpoch(const TTrackDate& date);

// The seconds since midnight of a time of day written hhmmss (a record's field 2); leading zeros
// may be left out, so "5" is 00:00:05. Nothing for a text that is no time of day.
std::optional<int> SecondsOfDay(std::string_view hhmmss);

// Whether a record whose time of day lies seconds_later after the one before it (negative when
// before it) stepped back in time: by less than twelve hours. A step back of twelve hours or
// more is taken as the next day.
inline bool IsStepBack(int seconds_later) {
  return seconds_later < 0 && -seconds_later < kSecondsPerDay / 2;
}

// The UTC text of a point in time counted in seconds from 1970-01-01T00:00:00Z, as KML and GPX
// write it: "2008-07-03T15:30:36Z".
std::string UtcTimeText(std::int64_t seconds_since_epoch);

}  // namespace routemill
