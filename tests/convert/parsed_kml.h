#pragma once
// A written KML document as libxml2 reads it.
#include <string>

namespace routemill::testing {

// The result of parsing a document with libxml2.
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
