#include "extras/format_job.h"

#include <utility>

#include "extras/point_filter.h"

namespace routemill {

TTrackLineCounts StreamPoints(TFormatJob& job, TTrackPointSink& sink) {
  const THeightMode mode = HeightModeOf(job.Settings);
  if (!job.Options.Filter) return StreamTrackPoints(job.Track, mode, sink, job.Stream);
  TPointFilter filter(job.Options.MaxSpeedKmh, sink);
  TTrackLineCounts counts = StreamTrackPoints(job.Track, mode, filter, job.Stream);
  counts.Filtered = filter.Filtered();
  counts.Points -= counts.Filtered;
  return counts;
}

TTrackLineCounts StreamSegments(TFormatJob& job, TTrackSegmentSink& sink) {
  TTrackSegmenter segmenter(
      {std::move(job.Clock), job.Options.SplitGapSeconds, job.Options.ColorBySpeed}, sink);
  const TTrackLineCounts counts = StreamPoints(job, segmenter);
  segmenter.Finish();
  return counts;
}

}  // namespace routemill
