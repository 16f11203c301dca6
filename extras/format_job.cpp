#include "extras/format_job.h"

#include <optional>
#include <utility>

#include "extras/point_filter.h"

namespace routemill {

// The points run through the filter, then past the figures' tap, into the sink.
TTrackLineCounts StreamPoints(TFormatJob& job, TTrackPointSink& sink) {
  TTrackPointSink* next = &sink;
  std::optional<TTrackFigureTap> tap;
  if (job.Figures) next = &tap.emplace(*next);
  std::optional<TPointFilter> filter;
  if (job.Options.Filter) next = &filter.emplace(job.Options.MaxSpeedKmh, *next);
  TTrackLineCounts counts =
      StreamTrackPoints(job.Track, HeightModeOf(job.Settings), *next, job.Stream);
  if (filter) {
    counts.Filtered = filter->Filtered();
    counts.Points -= counts.Filtered;
  }
  if (tap) *job.Figures = tap->Figures();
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
