#pragma once
// A written KML document as an XML parser of the system reads it.
#include <string>

namespace routemill::testing {

// The result of parsing a document.
struct ParsedKml {
  bool well_formed = false;
  std::string error;
  std::string folder_name;     // text of /kml/Folder/name
  std::string placemark_name;  // text of /kml/Folder/Placemark/name
  std::string description;     // text of the description element
  std::string width;           // text of the width element
  std::string coordinates;     // text of the coordinates element
};
ParsedKml ParseKml(const std::string& document);

}  // namespace routemill::testing
