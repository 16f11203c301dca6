#pragma once
// Paths in the program's code page as std::filesystem paths and back: on Windows the program's
// texts are UTF-8 and long paths take the "\\?\" form; elsewhere a path is the system's bytes.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace routemill {

std::filesystem::path FileSystemPath(const std::string& path);

// The path's text, without a "\\?\" prefix that FileSystemPath added.
std::string PathText(const std::filesystem::path& path);

// Why the file cannot be read as a file: the system's reason when it cannot be opened, "not a
// regular file" for a folder, a pipe or a device; nothing when it can. Opening a pipe does not
// wait for a writer. On Windows the path is read as the program holds it (UTF-8).
std::optional<std::string> RegularFileProblem(const std::string& path);

// What a folder's listing found: a regular file (a link to one too) by its path relative to the
// folder, or a folder that could not be read, by that path (empty for the folder itself) and the
// system's error.
struct TListedFile {
  std::filesystem::path Below;
  std::error_code Error;
};

// The regular files in the folder; with recursive, those of its subfolders as well (links to
// folders are not followed). A folder that cannot be read gives an entry with its error, and the
// others are listed all the same. In no particular order. On Windows through the system's own
// listing, which takes paths of any length.
std::vector<TListedFile> RegularFilesBelow(const std::filesystem::path& folder, bool recursive);

}  // namespace routemill
