/*
 * Words the lines about each track: the names go through QuotedName and the counts become text or
 * CSV. Nothing is printed here; the caller picks the stream.
 */
#include "cli/file_report.h"

#include "cli/error_wording.h"
#include "cli/quoted_name.h"
#include "platform/errors.h"

namespace routemill {

std::string CountsSummary(const TTrackLineCounts& counts, bool simplified) {
  const auto n = [](std::uint64_t value) { return std::to_string(value); };
  std::string text = n(counts.Lines) + " lines read, " + n(counts.Points) +
                     " points written; left out: " + n(counts.NotRecords) + " not a record, " +
                     n(counts.Repeats) + " repeats, " + n(counts.NullPositions) +
                     " null positions, " + n(counts.Filtered) + " filtered";
  // The figure is added only when simplification was asked for, so a 0 here means that it ran and
  // left nothing out.
  if (simplified) text.append(", ").append(n(counts.Simplified)).append(" simplified");
  return text;
}

std::string SummaryHeader(bool simplified) {
  // The flag must be the same here as for SummaryRow, or the rows will have one column more or
  // fewer than the header.
  return std::string(kFiguresCsvHeader) + (simplified ? ",simplified" : "");
}

std::string SummaryRow(const std::string& track, const TTrackFigures& figures,
                       const TTrackLineCounts& counts, bool simplified) {
  std::string row = FiguresCsvRow(QuotedName(track), figures);
  if (simplified) row.append(",").append(std::to_string(counts.Simplified));
  return row;
}

std::string ErrorMessage(const std::exception& error) {
  // The cast finds a file error behind the general exception type, so callers can catch
  // std::exception alone and still get the worded message with its path quoted.
  if (const auto* file_error = dynamic_cast<const EFileError*>(&error))
    return FileErrorWording(*file_error);
  return error.what();
}

std::string FailureLine(const std::string& input, const std::string& error) {
  // The error is added as it stands: names inside it must be quoted already.
  return std::string(kProgramPrefix) + QuotedName(input) + ": " + error;
}

std::string SkippedLine(const std::string& input, const std::string& output) {
  return std::string(kProgramPrefix) + QuotedName(input) + ": skipped, " + QuotedName(output) +
         " exists";
}

std::string ConvertedLine(const std::string& input, const std::string& output,
                          const TTrackLineCounts& counts, bool simplified) {
  return QuotedName(input) + " -> " + QuotedName(output) + ": " +
         CountsSummary(counts, simplified);
}

}  // namespace routemill
