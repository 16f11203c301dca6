/*
 * Chooses between two KML writers by the job's options, streams the track through the chosen one
 * and finishes the document. The file variant commits only after that, so an exception on the way
 * skips Commit.
 */
#include "extras/kml_format.h"

#include "convert/kml_writer.h"
#include "extras/kml_segment_writer.h"
#include "extras/output_format.h"

namespace routemill {
namespace {

// The KML document of the window, when no option changes its shape.
bool IsPlainKml(const TOutputOptions& options) {
  // One option is enough to leave the plain path. With simplifying alone the layout below has all
  // three flags false, which gives a single line fed by StreamSegments.
  return !options.Time && !options.SplitGapSeconds && !options.ColorBySpeed &&
         !options.SimplifyMetres;
}

}  // namespace

TTrackLineCounts WriteKmlDocument(TFormatJob& job, TDocumentOutput& out) {
  const TOutputOptions& options = job.Options;
  if (IsPlainKml(options)) {
    TKmlDocumentWriter kml(job.Settings, out);
    const TTrackLineCounts counts = StreamPoints(job, kml);
    kml.Finish();
    return counts;
  }
  TKmlSegmentWriter kml(
      job.Settings, {options.Time, options.SplitGapSeconds.has_value(), options.ColorBySpeed}, out);
  const TTrackLineCounts counts = StreamSegments(job, kml);
  kml.Finish();
  return counts;
}

// The format's writer (TFormatWriter).
TTrackLineCounts WriteKmlFile(TFormatJob& job) {
  TDocumentFile file(job.Settings.OutputFile);
  const TTrackLineCounts counts = WriteKmlDocument(job, file);
  file.Commit();
  return counts;
}

}  // namespace routemill
