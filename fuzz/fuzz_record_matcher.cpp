// The record matcher gives what PCRE2, a backtracking engine, gives for kTrackRecordPattern: the
// same answer and the same groups, for any line.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "convert/track_record_matcher.h"
#include "fuzz_input.h"

namespace {

using namespace routemill;
using namespace routemill::fuzz;

pcre2_code* Pattern() {
  // Compiled on the first call and kept for the whole process, so every input reuses one pattern
  // and nothing frees it.
  static pcre2_code* const pattern = [] {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kTrackRecordPattern.data()),
                                     kTrackRecordPattern.size(), 0, &error, &offset, nullptr);
    Check(code != nullptr, "the record pattern compiles");
    return code;
  }();
  return pattern;
}

// The group as a view into line: empty when the match failed.
std::string_view GroupOf(std::string_view line, const PCRE2_SIZE* ovector, int group) {
  // The vector holds a start and end offset per group, so group 3 sits at entries 6 and 7.
  const PCRE2_SIZE start = ovector[2 * group], end = ovector[2 * group + 1];
  // A group that took no part has no offsets; passing the unset mark on to substr would throw.
  if (start == PCRE2_UNSET) return {};
  return line.substr(start, end - start);
}

// Compares places, not characters: equal text elsewhere in the line does not count, while two
// empty views are the same wherever they point.
bool Same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || a.data() == b.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line = AsText(data, size);
  // Sized from the pattern, so the vector has a pair for each group and rc cannot be 0 for lack of
  // room.
  pcre2_match_data* match = pcre2_match_data_create_from_pattern(Pattern(), nullptr);
  const int rc = pcre2_match(Pattern(), reinterpret_cast<PCRE2_SPTR>(line.data()), line.size(), 0,
                             0, match, nullptr);
  // Other negative codes, such as a match limit reached, give no answer to compare with.
  Check(rc > 0 || rc == PCRE2_ERROR_NOMATCH, "PCRE2 answers");
  TTrackRecordGroups expected;
  if (rc > 0) {
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match);
    expected = {GroupOf(line, ovector, 3), GroupOf(line, ovector, 4), GroupOf(line, ovector, 5),
                GroupOf(line, ovector, 7), GroupOf(line, ovector, 2), GroupOf(line, ovector, 11)};
  }
  // The views in expected point into line, not into the match data, so they outlive this call.
  pcre2_match_data_free(match);

  // The "x" views lie outside line, so a group the matcher leaves untouched fails Same even when
  // the expected group is empty.
  TTrackRecordGroups groups{"x", "x", "x", "x", "x", "x"};  // every group is set, also without a match
  const bool matched = MatchTrackRecord(line, groups);
  Check(matched == (rc > 0), "matches where PCRE2 does");
  Check(Same(groups.Longitude, expected.Longitude), "longitude is group 3");
  Check(Same(groups.Latitude, expected.Latitude), "latitude is group 4");
  Check(Same(groups.Altitude, expected.Altitude), "altitude is group 5");
  Check(Same(groups.Speed, expected.Speed), "speed is group 7");
  Check(Same(groups.Time, expected.Time), "time is group 2");
  Check(Same(groups.Satellites, expected.Satellites), "satellites are group 11");
  return 0;
}
