#pragma once
// What a matching thread makes of a block of whole lines: the points the selection gives when
// nothing before the block is known, ready for the sink, and what became of the lines. The
// sequential part then only corrects the block's first lines once the previous block is known.
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "convert/track_record_matcher.h"
#include "convert/track_record_shapes.h"
#include "convert/track_selection.h"
#include "convert/track_stream.h"

namespace routemill {

struct TBlockSelection {
  std::vector<TTrackPoint> Points;  // for a sink that takes points
  std::unique_ptr<char[]> Lines;    // for a sink that gives a line format: the points' lines
  std::size_t LinesSize = 0;
  TTrackLineCounts Counts;                      // Repeats and Points as selected here
  std::optional<TTrackPointSelector> Selector;  // where the selection ended
};

// The bytes TBlockSelection::Lines needs for a block of the given size in the format: the fields
// of a point are texts of its record's line, a block holds at most one record for each
// shortest_record bytes and one more, and the last line may be followed by 16 bytes written in
// passing.
inline std::size_t PointLinesBytes(std::size_t block_bytes, std::size_t shortest_record,
                                   const TPointLineFormat& format) {
  return format.LineBytes(block_bytes) + (block_bytes / shortest_record) * format.LineBytes(0) + 16;
}

// Splits text (whole lines, followed by what MatchTrackRecordAt needs) into lines,
// matches them and selects their points, not knowing the position before the block. Points go
// to selection's Lines in the sink's line format when it gives one, else to its Points (views
// into text).
void SelectBlockPoints(std::string_view text, THeightMode mode, const TTrackPointSink& sink,
                       TTrackRecordShapes& shapes, TBlockSelection& selection);

// Walks the lines of text (as SelectBlockPoints takes it) from its start, giving each line's
// groups (all empty for no record) to visit until visit returns false. match_line is
// MatchTrackLine or what gives the same, such as TTrackRecordShapes::MatchLine.
template <typename MatchLine, typename Visit>
void VisitBlockLines(std::string_view text, MatchLine match_line, Visit visit) {
  TTrackRecordGroups groups;
  std::size_t position = 0;
  while (position < text.size()) {
    position = match_line(text, position, groups);
    if (!visit(groups)) return;
  }
}

}  // namespace routemill
