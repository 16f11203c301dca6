/*
 * Finds the date and time of day at which a track starts, from its first record whose position is
 * not null. RecordStartOfTrack goes through the file line by line, skips lines that are no such
 * record, and lets RecordStartOfLine judge the first that remains. A date comes only from a record
 * of exactly 12 fields, and a failure on the way, a file error included, gives an empty result.
 */
#include "extras/record_date.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>

#include "convert/track_record_matcher.h"
#include "convert/track_selection.h"
#include "extras/track_date.h"
#include "platform/file_io.h"

namespace routemill {
namespace {

constexpr std::string_view kSeparator = ", ";
constexpr std::size_t kFields = 12;
constexpr std::size_t kDateField = 9;  // field 10, counted from 0

// The line's fields when it holds exactly kFields of them.
std::optional<std::array<std::string_view, kFields>> TwelveFields(std::string_view line) {
  std::array<std::string_view, kFields> fields;
  for (std::size_t i = 0; i < kFields; ++i) {
    const std::size_t end = line.find(kSeparator);
    // A separator must follow each field but the last: with 11 fields it runs out too early, and
    // with 13 one is left over.
    if ((end == std::string_view::npos) != (i + 1 == kFields)) return std::nullopt;
    fields[i] = line.substr(0, end);
    if (end != std::string_view::npos) line.remove_prefix(end + kSeparator.size());
  }
  return fields;
}

std::optional<TTrackDate> DateOfField(std::string_view text) {
  if (text.size() != 8 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // The text is known to be 8 digits here, so each part parses whole: 20080703 gives 2008, 7 and
  // 3.
  const auto number = [&](std::size_t at, std::size_t size) {
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + size, value);
    return value;
  };
  const TTrackDate date{number(0, 4), number(4, 2), number(6, 2)};
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

// Hands the lines of the file to take, in order, until take returns true.
template <typename TTake>
void ReadLinesUntil(const std::string& path, TTake take) {
  TFileReader file(path);
  std::string pending;
  char buffer[1 << 16];
  for (std::size_t size; (size = file.Read(buffer, sizeof buffer)) > 0;) {
    pending.append(buffer, size);
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find_first_of("\r\n", start)) != std::string::npos;
         start = end + 1) {
      if (take(std::string_view(pending).substr(start, end - start))) return;
    }
    // What follows the last line end is an unfinished line, kept for the next chunk to complete.
    pending.erase(0, start);
  }
  // The last line of the file may have no line end.
  take(pending);
}

}  // namespace

std::optional<TRecordStart> RecordStartOfLine(std::string_view line) {
  TTrackRecordGroups groups;
  if (!MatchTrackRecord(line, groups)) return std::nullopt;
  const auto fields = TwelveFields(line);
  if (!fields) return std::nullopt;
  const std::optional<TTrackDate> date = DateOfField((*fields)[kDateField]);
  const std::optional<int> seconds = SecondsOfDay(groups.Time);
  if (!date || !seconds) return std::nullopt;
  return TRecordStart{*date, *seconds};
}

std::optional<TRecordStart> RecordStartOfTrack(const std::string& path) {
  std::optional<TRecordStart> start;
  try {
    ReadLinesUntil(path, [&](std::string_view line) {
      const std::size_t text_end = line.find('\0');  // a byte 0 ends the track's text
      line = line.substr(0, text_end);
      TTrackRecordGroups groups;
      // A line cut at a byte 0 ends the reading even when it is skipped as a record.
      if (!MatchTrackRecord(line, groups) || IsNullPosition(groups))
        return text_end != std::string_view::npos;
      // The first usable record decides alone: when it gives no date, later ones are not tried.
      start = RecordStartOfLine(line);
      return true;
    });
  } catch (const std::exception&) {
    return std::nullopt;  // the conversion itself reports what keeps the file from being read
  }
  return start;
}

}  // namespace routemill
