#pragma once
// The records of a block of whole lines, found in one pass and kept compact, so that blocks can be
// matched in parallel and the selection then runs over them in order.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "convert/track_record_matcher.h"

namespace routemill {

// Where the groups of one line's record lie; a line without a record has no groups (every span
// empty). Null positions are not kept: they never count for the selection.
struct TLineMatch {
  std::uint32_t LineStart = 0;  // in the block's text
  // Start (from LineStart) and length of longitude, latitude, altitude, speed, time and satellites.
  std::array<std::uint8_t, 12> Spans = {};

  bool IsRecord() const { return Spans[1] != 0; }
};

struct TBlockMatches {
  std::vector<TLineMatch> Lines;  // a run of lines without a record is kept as one
  std::uint64_t LineCount = 0;
  std::uint64_t NotRecords = 0;
  std::uint64_t NullPositions = 0;
};

// Splits text (whole lines, under 4 GB, followed by what MatchTrackRecordBeforeBreak needs) into
// lines and matches each. Reuses the memory of matches.
void MatchBlockLines(std::string_view text, TBlockMatches& matches);

// The groups of a record kept by MatchBlockLines, as views into text; all empty for no record.
TTrackRecordGroups GroupsOf(std::string_view text, const TLineMatch& match);

}  // namespace routemill
