// The KMZ format: the KML document packed into a zip archive.
#include "extras/kml_format.h"
#include "extras/kmz_output.h"
#include "extras/output_format.h"

namespace routemill {

// The format's writer (TFormatWriter).
TTrackLineCounts WriteKmzFile(TFormatJob& job) {
  TKmzFile kmz(job.Settings.OutputFile);
  const TTrackLineCounts counts = WriteKmlDocument(job, kmz);
  kmz.Commit();
  return counts;
}

}  // namespace routemill
