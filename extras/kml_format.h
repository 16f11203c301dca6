#pragma once
// The KML document of the converter, in a file of its own or inside a KMZ archive.
#include "convert/document_output.h"
#include "extras/format_job.h"

namespace routemill {

// Writes the document into out and finishes it: the window's document when no option changes its
// shape, else the times, segments and coloured pieces the options ask for.
TTrackLineCounts WriteKmlDocument(TFormatJob& job, TDocumentOutput& out);

}  // namespace routemill
