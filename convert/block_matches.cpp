/*
 * Finds the records of a block and stores them as small offsets instead of views, then rebuilds
 * the views on request. MatchBlockLines and GroupsOf must be given the same text, since LineStart
 * counts from its beginning.
 */
#include "convert/block_matches.h"

#include "convert/line_breaks.h"
#include "convert/track_selection.h"

namespace routemill {
namespace {

TLineMatch CompactMatch(std::size_t line_start, const char* line, const TTrackRecordGroups& g) {
  TLineMatch match;
  match.LineStart = static_cast<std::uint32_t>(line_start);
  // GroupsOf reads the spans in this same order, so a change here must be made there too.
  const std::string_view groups[] = {g.Longitude, g.Latitude, g.Altitude,
                                     g.Speed,     g.Time,     g.Satellites};
  for (std::size_t i = 0; i < 6; ++i) {
    // Offsets and lengths are kept in one byte each, so none may exceed 255; a group at offset 3
    // with length 9 is stored as 3, 9.
    match.Spans[2 * i] = static_cast<std::uint8_t>(groups[i].data() - line);
    match.Spans[2 * i + 1] = static_cast<std::uint8_t>(groups[i].size());
  }
  return match;
}

}  // namespace

// The search for a line's break starts where its record ends.
void MatchBlockLines(std::string_view text, TBlockMatches& matches) {
  matches.Lines.clear();
  matches.LineCount = matches.NotRecords = matches.NullPositions = 0;
  TTrackRecordGroups groups;
  std::size_t position = 0;
  while (position < text.size()) {
    ++matches.LineCount;
    const char* const line = text.data() + position;
    std::size_t scan_from = position;
    if (MatchTrackRecordBeforeBreak(line, groups)) {
      if (IsNullPosition(groups)) {
        ++matches.NullPositions;
      } else {
        matches.Lines.push_back(CompactMatch(position, line, groups));
      }
      scan_from = static_cast<std::size_t>(groups.Satellites.data() + groups.Satellites.size() -
                                           text.data());
    } else {
      ++matches.NotRecords;
      // Lines giving record, no record, null position, no record, record leave three entries,
      // while NotRecords becomes 2.
      if (matches.Lines.empty() || matches.Lines.back().IsRecord())
        matches.Lines.push_back(TLineMatch{static_cast<std::uint32_t>(position), {}});
    }
    position = AfterLineBreak(text, FindLineBreak(text, scan_from));
  }
}

TTrackRecordGroups GroupsOf(std::string_view text, const TLineMatch& match) {
  if (!match.IsRecord()) return {};
  const char* const line = text.data() + match.LineStart;
  const auto group = [&](std::size_t i) {
    return std::string_view(line + match.Spans[2 * i], match.Spans[2 * i + 1]);
  };
  return {group(0), group(1), group(2), group(3), group(4), group(5)};
}

}  // namespace routemill
