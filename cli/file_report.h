#pragma once
// The lines the converter prints about each track. Every file name in them, those inside the
// messages of file errors too, is shown by QuotedName (cli/quoted_name.h).
#include <exception>
#include <string>
#include <string_view>

#include "convert/track_stream.h"
#include "extras/track_summary.h"

namespace routemill {

// What begins each message of the converter on stderr.
inline constexpr std::string_view kProgramPrefix = "routemill-convert: ";

struct TConversionOutcome {
  enum class TKind { kConverted, kSkipped, kFailed };
  TKind Kind = TKind::kFailed;
  TTrackLineCounts Counts;     // kConverted
  std::string Error;           // kFailed, its names already quoted
  TTrackFigures Figures = {};  // kConverted, with --summary
};

// "2000 lines read, 1990 points written; left out: 4 not a record, 5 repeats, 1 null positions,
// 0 filtered", and with simplified ", 1500 simplified".
std::string CountsSummary(const TTrackLineCounts& counts, bool simplified = false);

// The CSV of --summary: its header, and a track's row (FiguresCsvRow); with simplified a last
// column "simplified" of the points the simplification left out.
std::string SummaryHeader(bool simplified);
std::string SummaryRow(const std::string& track, const TTrackFigures& figures,
                       const TTrackLineCounts& counts, bool simplified);

// The message of an error that abandoned a track: a file error in English (cli/error_wording.h),
// the file it names quoted.
std::string ErrorMessage(const std::exception& error);

// "routemill-convert: <input>: <error>", for stderr.
std::string FailureLine(const std::string& input, const std::string& error);
// "routemill-convert: <input>: skipped, <output> exists", for stderr.
std::string SkippedLine(const std::string& input, const std::string& output);
// "<input> -> <output>: <counts>", for stdout.
std::string ConvertedLine(const std::string& input, const std::string& output,
                          const TTrackLineCounts& counts, bool simplified = false);

}  // namespace routemill
