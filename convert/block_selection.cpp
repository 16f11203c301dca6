#include "convert/block_selection.h"

namespace routemill {

void SelectBlockPoints(std::string_view text, THeightMode mode, const TTrackPointSink& sink,
                       TTrackRecordShapes& shapes, TBlockSelection& selection) {
  const bool lines = sink.MakesPointLines();
  selection.Points.clear();
  selection.LinesSize = 0;
  selection.Counts = {};
  selection.Selector.emplace(mode, TTrackPointSelector::TStart::kUnknownPrevious);
  TTrackPointSelector& selector = *selection.Selector;
  TTrackLineCounts& counts = selection.Counts;
  char* const lines_start = selection.Lines.get();
  char* at = lines_start;
  TTrackPoint point;
  const auto match = [&shapes](std::string_view lines_text, std::size_t position,
                                TTrackRecordGroups& groups) {
    return shapes.MatchLine(lines_text, position, groups);
  };
  VisitBlockLines(text, match, [&](const TTrackRecordGroups& groups) {
    ++counts.Lines;
    const TTrackPointSelector::TOutcome outcome = selector.Select(groups, point);
    CountOutcome(outcome, counts);
    if (outcome != TTrackPointSelector::TOutcome::kPoint) return true;
    if (lines) {
      at = sink.PutPointLine(at, point);
    } else {
      selection.Points.push_back(point);
    }
    return true;
  });
  selection.LinesSize = static_cast<std::size_t>(at - lines_start);
}

}  // namespace routemill
