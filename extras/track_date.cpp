/*
 * Reads dates and times of day out of text and turns them into day and second counts, and a point
 * in time back into text. Parsing first finds how many digits stand in a row and converts them
 * only then, so signs, blanks and other characters don't get through. DaysSinceEpoch expects a
 * date that IsValidDate accepts.
 */
#include "extras/track_date.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "platform/path_parts.h"

namespace routemill {
namespace {

constexpr std::size_t kDateDigits = 8;
constexpr std::size_t kMostTimeDigits = 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t DigitsFrom(std::string_view text, std::size_t position) {
  std::size_t end = position;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - position;
}

// Errors are not reported: callers pass digits only, at most six, which fit an int.
int NumberOf(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

std::chrono::year_month_day CalendarDate(const TTrackDate& date) {
  return std::chrono::year{date.Year} / std::chrono::month{static_cast<unsigned>(date.Month)} /
         std::chrono::day{static_cast<unsigned>(date.Day)};
}

// The time of day written right after the date as "_hhmmss", if any.
std::optional<int> TimeAfterDate(std::string_view name, std::size_t after_date) {
  if (after_date >= name.size() || name[after_date] != '_') return std::nullopt;
  const std::size_t digits = DigitsFrom(name, after_date + 1);
  // A longer run of digits is no time, and the name then gives the date alone.
  if (digits == 0 || digits > kMostTimeDigits) return std::nullopt;
  return SecondsOfDay(name.substr(after_date + 1, digits));
}

}  // namespace

// "track20080703_173036.trk" is passed letter by letter up to the eight digits, which give
// 2008-07-03; 173036 after the underscore gives 63036 seconds. Eight digits that form no date,
// such as 20081399, are passed over and the search goes on.
std::optional<TTrackNameStart> TrackStartOfFileName(std::string_view path) {
  const std::string_view name = NamePart(path);
  for (std::size_t position = 0; position < name.size();) {
    const std::size_t digits = DigitsFrom(name, position);
    if (digits == kDateDigits) {
      const std::string_view text = name.substr(position, kDateDigits);
      const TTrackDate date{NumberOf(text.substr(0, 4)), NumberOf(text.substr(4, 2)),
                            NumberOf(text.substr(6, 2))};
      if (IsValidDate(date)) return TTrackNameStart{date, TimeAfterDate(name, position + digits)};
    }
    // A run of digits is skipped as a whole, so eight digits inside a longer number are not taken
    // for a date.
    position += digits == 0 ? 1 : digits;
  }
  return std::nullopt;
}

bool IsValidDate(const TTrackDate& date) {
  // The ranges are tested first because the chrono types hold only small numbers, and a value too
  // large for them could turn into one that ok() accepts. ok() then rejects days such as 30
  // February.
  return date.Year >= kFirstYear && date.Year <= kLastYear && date.Month >= 1 && date.Month <= 12 && date.Day >= 1 && date.Day <= 31 &&
         CalendarDate(date).ok();
}

std::int64_t DaysSinceEpoch(const TTrackDate& date) {
  return std::chrono::sys_days{CalendarDate(date)}.time_since_epoch().count();
}

std::optional<int> SecondsOfDay(std::string_view hhmmss) {
  if (hhmmss.empty() || hhmmss.size() > kMostTimeDigits) return std::nullopt;
  if (DigitsFrom(hhmmss, 0) != hhmmss.size()) return std::nullopt;
  const int value = NumberOf(hhmmss);
  // The digits are split by value, which is why leading zeros may be missing: 93005 gives 9, 30
  // and 5, thus 34205 seconds.
  const int hours = value / 10000, minutes = value / 100 % 100, seconds = value % 100;
  if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  return (hours * 60 + minutes) * 60 + seconds;
}

std::string UtcTimeText(std::int64_t seconds_since_epoch) {
  // floor goes to the earlier day also before 1970, so the rest is never negative: -1 gives
  // 1969-12-31T23:59:59Z.
  const auto day = std::chrono::floor<std::chrono::days>(
      std::chrono::sys_seconds{std::chrono::seconds{seconds_since_epoch}});
  const std::chrono::year_month_day date{day};
  const auto seconds = seconds_since_epoch - day.time_since_epoch().count() * kSecondsPerDay;
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                static_cast<int>(seconds % 60));
  return text;
}

}  // namespace routemill
