#include "cli/file_report.h"

namespace routemill {

std::string CountsSummary(const TTrackLineCounts& counts, bool simplified) {
  const auto n = [](std::uint64_t value) { return std::to_string(value); };
  std::string text = n(counts.Lines) + " lines read, " + n(counts.Points) +
                     " points written; left out: " + n(counts.NotRecords) + " not a record, " +
                     n(counts.Repeats) + " repeats, " + n(counts.NullPositions) +
                     " null positions, " + n(counts.Filtered) + " filtered";
  if (simplified) text.append(", ").append(n(counts.Simplified)).append(" simplified");
  return text;
}

std::string SummaryHeader(bool simplified) {
  return std::string(kFiguresCsvHeader) + (simplified ? ",simplified" : "");
}

std::string SummaryRow(const std::string& track, const TTrackFigures& figures,
                       const TTrackLineCounts& counts, bool simplified) {
  std::string row = FiguresCsvRow(track, figures);
  if (simplified) row.append(",").append(std::to_string(counts.Simplified));
  return row;
}

}  // namespace routemill
