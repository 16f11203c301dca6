#pragma once
// The checks and the work of the Convert command, without the window.
#include <optional>
#include <string>

#include "convert/conversion_settings.h"
#include "convert/track_stream.h"

namespace routemill {

// The message of the first check that fails ("No Input File selected.", "Input File doesn't
// exist.", "No Output File specified.", "Output File is the Input File."), or nothing.
std::optional<std::string> CheckConversionFiles(const TConversionSettings& settings);

// Reads the track file and writes its KML document as the points come; the file at the output
// path is replaced only once the whole document is written. Raises the file errors of reading
// (first) and saving.
TTrackLineCounts ConvertTrackFile(const TConversionSettings& settings,
                                  const TTrackStreamOptions& options = {});

}  // namespace routemill
