#pragma once
// What the writer of an output format is handed, and the ways it takes the track's points.
#include <optional>

#include "convert/conversion_settings.h"
#include "convert/track_stream.h"
#include "extras/output_options.h"
#include "extras/track_clock.h"
#include "extras/track_segments.h"
#include "extras/track_summary.h"
#include "platform/file_io.h"

namespace routemill {

struct TFormatJob {
  TFileReader& Track;
  const TConversionSettings& Settings;
  const TOutputOptions& Options;
  // The clock of the points' times: set with times and with segments by gaps.
  std::optional<TTrackClock> Clock;
  const TTrackStreamOptions& Stream;
  // Takes the figures of the points handed on, when set.
  TTrackFigures* Figures = nullptr;
};

// Hands the track's points to sink, through the filter when it is on; the counts' Points are
// those handed on, Filtered those the filter left out. The figures of the points handed on go to
// job.Figures when set.
TTrackLineCounts StreamPoints(TFormatJob& job, TTrackPointSink& sink);

// Hands the track's points to sink in the segments the options ask for (gaps, speed classes),
// simplified when the options ask for it, and ends the last one; the counts' Simplified are the
// points the simplification left out, which Points no longer counts. Takes the job's clock: call
// it once.
TTrackLineCounts StreamSegments(TFormatJob& job, TTrackSegmentSink& sink);

}  // namespace routemill
