#pragma once
// Building the KML document of a conversion and writing it to its file.
#include <cstdint>
#include <string>
#include <vector>

#include "convert/conversion_settings.h"
#include "convert/track_reader.h"

namespace routemill {

// Eight uppercase hex digits alpha, blue, green, red. A negative colour is resolved to the
// current value of the system colour its low byte names.
std::string KmlColorText(std::int32_t line_color, int transparency);

// The whole document as one UTF-8 text, CR LF after every line.
std::string BuildKmlDocument(const TConversionSettings& settings, const TTrackPoints& points);

// Replaces the file at path with the document in one piece: a file that was there stays
// untouched unless the new one is complete. Raises EFCreateError naming the full path.
void SaveKmlDocument(const std::string& path, const std::string& document);

}  // namespace routemill
