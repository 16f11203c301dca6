#pragma once
// Helpers shared by the conversion tests: throw-away folders, whole files, XML parsing.
#include <filesystem>
#include <string>
#include <vector>

namespace routemill::testing {

// A fresh folder that is removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::vector<std::string> Entries() const;  // names of everything in the folder, sorted

 private:
  std::filesystem::path path_;
};

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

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
