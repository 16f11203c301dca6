#include "cli/file_paths.h"

#include <system_error>

namespace routemill {

std::filesystem::path FileSystemPath(const std::string& path) { return path; }

std::string PathText(const std::filesystem::path& path) { return path.string(); }

std::vector<std::filesystem::path> RegularFilesBelow(const std::filesystem::path& folder,
                                                     bool recursive) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  const auto take = [&](const fs::directory_entry& entry) {
    std::error_code error;
    if (entry.is_regular_file(error)) files.push_back(entry.path().lexically_relative(folder));
  };
  if (recursive) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) take(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(folder)) take(entry);
  }
  return files;
}

}  // namespace routemill
