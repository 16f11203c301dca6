/*
 * Builds the chain of sinks that a track's points run through, from the writer's sink back to the
 * track, and streams the track into it. Each stage hands on to the one after it, so counts and
 * figures are read only once the stream has ended. What a stage drops is then taken off Points.
 */
#include "extras/format_job.h"

#include <optional>
#include <utility>

#include "extras/line_simplifier.h"
#include "extras/point_filter.h"

namespace routemill {
namespace {

TTrackLineCounts StreamFilteredPoints(TFormatJob& job, TTrackPointSink& sink) {
  const THeightMode mode = HeightModeOf(job.Settings);
  if (!job.Options.Filter) return StreamTrackPoints(job.Track, mode, sink, job.Stream);
  TPointFilter filter(job.Options.MaxSpeedKmh, sink);
  TTrackLineCounts counts = StreamTrackPoints(job.Track, mode, filter, job.Stream);
  counts.Filtered = filter.Filtered();
  // The stream counted what it gave the filter: of 100 points with 4 filtered out, 96 remain.
  counts.Points -= counts.Filtered;
  return counts;
}

}  // namespace

TTrackLineCounts StreamPoints(TFormatJob& job, TTrackPointSink& sink) {
  if (!job.Figures) return StreamFilteredPoints(job, sink);
  TTrackFigureTap tap(sink);
  const TTrackLineCounts counts = StreamFilteredPoints(job, tap);
  *job.Figures = tap.Figures();
  return counts;
}

// The points run through the filter, the segmenter, the simplification and past the figures'
// tap into the sink.
TTrackLineCounts StreamSegments(TFormatJob& job, TTrackSegmentSink& sink) {
  TTrackSegmentSink* next = &sink;
  std::optional<TSegmentFigureTap> tap;
  if (job.Figures) next = &tap.emplace(*next);
  std::optional<TLineSimplifier> simplifier;
  if (job.Options.SimplifyMetres) next = &simplifier.emplace(*job.Options.SimplifyMetres, *next);
  TTrackSegmenter segmenter(
      {std::move(job.Clock), job.Options.SplitGapSeconds, job.Options.ColorBySpeed}, *next);
  TTrackLineCounts counts = StreamFilteredPoints(job, segmenter);
  // Ends the last segment before the simplifier's and the tap's results are read, as they are
  // complete only then.
  segmenter.Finish();
  if (simplifier) {
    counts.Simplified = simplifier->LeftOut();
    counts.Points -= counts.Simplified;
  }
  if (tap) *job.Figures = tap->Figures();
  return counts;
}

}  // namespace routemill
