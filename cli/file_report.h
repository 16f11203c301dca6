#pragma once
// The lines the converter prints about each track.
#include <string>

#include "convert/track_stream.h"
#include "extras/track_summary.h"

namespace routemill {

struct TConversionOutcome {
  enum class TKind { kConverted, kSkipped, kFailed };
  TKind Kind = TKind::kFailed;
  TTrackLineCounts Counts;     // kConverted
  std::string Error;           // kFailed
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

}  // namespace routemill
