#pragma once
// The record pattern of a track line and a matcher made for exactly that pattern.
#include <cstddef>
#include <string_view>

namespace routemill {

// Nine fields separated by a comma and one space; whatever follows the digits of field 9 is
// ignored. Groups 3, 4, 5 and 7 hold longitude, latitude, altitude and speed. The longitude takes
// up to three digits before its dot, so that positions east of 100°E and west of 100°W are read;
// the latitude keeps its three.
inline constexpr std::string_view kTrackRecordPattern =
    "^([0-9]{1,8})\\, ([0-9]{1,8})\\, (-?[0-9]{1,3}\\.[0-9]{1,8})\\, "
    "(-?[0-9]{1,3}\\.[0-9]{1,8})\\, (-?[0-9]{1,4}(\\.[0-9]{1,4})?)\\, "
    "([0-9]{1,4}(\\.[0-9]{1,6})?)\\, ([0-9]{1,2})\\, ([0-9]{1,2}\\.[0-9]{1,8})\\, ([0-9]{1,2})";

// The texts of the groups that the reader uses; all empty when the line does not match.
struct TTrackRecordGroups {
  std::string_view Longitude;   // group 3
  std::string_view Latitude;    // group 4
  std::string_view Altitude;    // group 5
  std::string_view Speed;       // group 7
  std::string_view Time;        // group 2
  std::string_view Satellites;  // group 11
};

// No match depends on more than this many bytes at the start of a line: a longer line matches
// exactly when its first kRecordDecidingBytes bytes do, with the same groups.
inline constexpr std::size_t kRecordDecidingBytes = 128;

// Searches the line with kTrackRecordPattern, with the result a backtracking regular-expression
// engine gives for it. Returns whether it matched; the groups are set either way.
bool MatchTrackRecord(std::string_view line, TTrackRecordGroups& groups);

// The bytes MatchTrackRecordAt reads from a line's start.
inline constexpr std::size_t kRecordReadBytes = 97;

// MatchTrackRecord for the line at line, which ends at its first CR, LF or byte 0 when one comes
// within the kRecordReadBytes readable bytes there. It never looks for the line's end, which
// makes it the faster one for a text of many lines.
bool MatchTrackRecordAt(const char* line, TTrackRecordGroups& groups);

}  // namespace routemill
