#pragma once
// The KML document of the converter, in a file of its own or inside a KMZ archive.
#include "convert/document_output.h"
#include "extras/format_job.h"

namespace routemill {

// Writes the document into out and finishes it: the window's document when no option changes its
// shape, else the times, segments and coloured pieces the options ask for.
TTrackLineCounts WriteKmlDocument(TFormatJob& job, TDocumentOutput& out);

// Writes the document into a TOutput opened on job.Settings.OutputFile (TDocumentFile, or an
// archive that packs it) and commits it: a TFormatWriter for each output of a KML document.
template <class TOutput>
TTrackLineCounts WriteKmlInto(TFormatJob& job) {
  TOutput out(job.Settings.OutputFile);
  const TTrackLineCounts counts = WriteKmlDocument(job, out);
  out.Commit();
  return counts;
}

}  // namespace routemill
