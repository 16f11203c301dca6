/*
 * Turns the line counts of one track into the single summary text that Report prints for a
 * converted track when Verbose is set.
 */
#include "cli/file_report.h"

namespace routemill {

std::string CountsSummary(const TTrackLineCounts& counts) {
  const auto n = [](std::uint64_t value) { return std::to_string(value); };
  return n(counts.Lines) + " lines read, " + n(counts.Points) +
         " points written; left out: " + n(counts.NotRecords) + " not a record, " +
         n(counts.Repeats) + " repeats, " + n(counts.NullPositions) + " null positions, " +
         n(counts.Filtered) + " filtered";
}

}  // namespace routemill
