/*
 * Tells why a path cannot be taken as an existing file; an empty text means no objection, and only
 * folders are refused by kind.
 */
#include <system_error>

#include "cli/file_paths.h"

namespace routemill {

std::string ExistingFileError(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(FileSystemPath(path), error);
  if (error || !fs::exists(status)) return "File does not exist: " + path;
  if (fs::is_directory(status)) return "File is actually a directory: " + path;
  return {};
}

}  // namespace routemill
