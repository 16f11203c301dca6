// The GPX format.
#include "extras/format_job.h"
#include "extras/gpx_writer.h"
#include "extras/output_format.h"

namespace routemill {

// The format's writer (TFormatWriter).
TTrackLineCounts WriteGpxFile(TFormatJob& job) {
  TDocumentFile file(job.Settings.OutputFile);
  TGpxWriter gpx(job.Settings, job.Options.Time, file);
  const TTrackLineCounts counts = StreamSegments(job, gpx);
  gpx.Finish();
  file.Commit();
  return counts;
}

}  // namespace routemill
