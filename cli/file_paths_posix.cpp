#include "cli/file_paths.h"

namespace routemill {

std::filesystem::path FileSystemPath(const std::string& path) { return path; }

std::string PathText(const std::filesystem::path& path) { return path.string(); }

}  // namespace routemill
