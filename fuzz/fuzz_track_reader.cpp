// Splitting a track text into lines and selecting its points: the lines are the text's lines
// (read here byte by byte), and every point holds the groups of one matching line, in order.
#include <vector>

#include "convert/track_reader.h"
#include "convert/track_record_matcher.h"
#include "fuzz_input.h"

namespace {

using namespace routemill;
using namespace routemill::fuzz;

bool SameView(std::string_view a, std::string_view b) {
  return a.data() == b.data() && a.size() == b.size();
}

void CheckPoints(const TTrackLineList& lines, THeightMode mode) {
  const TTrackPoints points = SelectTrackPoints(lines, mode);
  Check(points.size() <= lines.size(), "no more points than lines");
  std::size_t next_line = 0;
  for (const TTrackPoint& point : points) {
    Check(!(point.Longitude == "0.000000" && point.Latitude == "0.000000"), "no null position");
    // The point's texts are the groups of a later line than the previous point's.
    bool found = false;
    while (!found && next_line < lines.size()) {
      TTrackRecordGroups groups;
      const bool matched = MatchTrackRecord(lines[next_line++], groups);
      const std::string_view height = mode == THeightMode::hmAltitude ? groups.Altitude
                                      : mode == THeightMode::hmSpeed  ? groups.Speed
                                                                      : std::string_view("0");
      found =
          matched && SameView(point.Longitude, groups.Longitude) &&
          SameView(point.Latitude, groups.Latitude) &&
          (mode == THeightMode::hmClamped ? point.Height == "0" : SameView(point.Height, height));
    }
    Check(found, "each point holds the groups of a line, in line order");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  const TTrackLineList lines = SplitTrackLines(text);
  const std::vector<std::string_view> expected =
      PlainLines(text.substr(0, text.find('\0')));  // a byte 0 ends the text
  Check(lines.size() == expected.size(), "as many lines as a plain reader finds");
  for (std::size_t i = 0; i < lines.size(); ++i)
    Check(SameView(lines[i], expected[i]), "each line is the plain reader's line");
  CheckPoints(lines, THeightMode::hmAltitude);
  CheckPoints(lines, THeightMode::hmSpeed);
  CheckPoints(lines, THeightMode::hmClamped);
  return 0;
}
