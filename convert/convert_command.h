#pragma once
// The checks and the work of the Convert command, without the window.
#include <optional>
#include <string>

#include "convert/conversion_settings.h"

namespace routemill {

// The message of the first check that fails ("No Input File selected.", "Input File doesn't
// exist.", "No Output File specified.", "Output File is the Input File."), or nothing.
std::optional<std::string> CheckConversionFiles(const TConversionSettings& settings);

// Reads the track file, selects its points, builds and saves the KML document. Raises the
// file errors of reading and saving.
void ConvertTrackFile(const TConversionSettings& settings);

}  // namespace routemill
