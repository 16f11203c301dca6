#include "cli/file_report.h"

#include "cli/error_wording.h"
#include "cli/quoted_name.h"
#include "platform/errors.h"

namespace routemill {
namespace {

constexpr std::string_view kProgram = "routemill-convert: ";

}  // namespace

std::string CountsSummary(const TTrackLineCounts& counts) {
  const auto n = [](std::uint64_t value) { return std::to_string(value); };
  return n(counts.Lines) + " lines read, " + n(counts.Points) +
         " points written; left out: " + n(counts.NotRecords) + " not a record, " +
         n(counts.Repeats) + " repeats, " + n(counts.NullPositions) + " null positions, " +
         n(counts.Filtered) + " filtered";
}

std::string ErrorMessage(const std::exception& error) {
  if (const auto* file_error = dynamic_cast<const EFileError*>(&error))
    return FileErrorWording(*file_error);
  return error.what();
}

std::string FailureLine(const std::string& input, const std::string& error) {
  return std::string(kProgram) + QuotedName(input) + ": " + error;
}

std::string SkippedLine(const std::string& input, const std::string& output) {
  return std::string(kProgram) + QuotedName(input) + ": skipped, " + QuotedName(output) +
         " exists";
}

std::string ConvertedLine(const std::string& input, const std::string& output,
                          const TTrackLineCounts& counts) {
  return QuotedName(input) + " -> " + QuotedName(output) + ": " + CountsSummary(counts);
}

}  // namespace routemill
