/*
 * Matches the lines of one block and selects their points, starting from a selector that knows no
 * previous position. A line is counted, judged by the selector and, when it gives a point, stored
 * either as text in Lines or as an entry in Points, depending on whether the sink has a line
 * format. The selector stays in the result, so its end state can be read afterwards.
 */
#include "convert/block_selection.h"

namespace routemill {

void SelectBlockPoints(std::string_view text, THeightMode mode, const TTrackPointSink& sink,
                       TTrackRecordShapes& shapes, TBlockSelection& selection) {
  selection.Points.clear();
  selection.LinesSize = 0;
  selection.Counts = {};
  selection.Selector.emplace(mode, TTrackPointSelector::TStart::kUnknownPrevious);
  TTrackPointSelector& selector = *selection.Selector;
  TTrackLineCounts& counts = selection.Counts;
  const auto match = [&shapes](std::string_view lines_text, std::size_t position,
                               TTrackRecordGroups& groups) {
    return shapes.MatchLine(lines_text, position, groups);
  };
  if (const TPointLineFormat* const line_format = sink.LineFormat()) {
    // A copy of its own: no line written could change it, so its texts stay in registers.
    const TPointLineFormat format = *line_format;
    // Lines must already have room for PointLinesBytes of this block: PutShort gets no limit, only
    // the place to write, and returns where the next line starts.
    char* const lines_start = selection.Lines.get();
    char* at = lines_start;
    VisitBlockLines(text, match, [&](const TTrackRecordGroups& groups) {
      ++counts.Lines;
      const TTrackPointSelector::TOutcome outcome = selector.Select(groups);
      CountOutcome(outcome, counts);
      if (outcome == TTrackPointSelector::TOutcome::kPoint)
        at = format.PutShort(at, selector.Longitude(), selector.Latitude(), selector.Height());
      return true;
    });
    selection.LinesSize = static_cast<std::size_t>(at - lines_start);
    return;
  }
  TTrackPoint point;
  VisitBlockLines(text, match, [&](const TTrackRecordGroups& groups) {
    ++counts.Lines;
    const TTrackPointSelector::TOutcome outcome = selector.Select(groups, point);
    CountOutcome(outcome, counts);
    if (outcome == TTrackPointSelector::TOutcome::kPoint) selection.Points.push_back(point);
    return true;
  });
}

}  // namespace routemill
