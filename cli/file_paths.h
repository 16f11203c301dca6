#pragma once
// Paths in the program's code page as std::filesystem paths and back: on Windows the program's
// texts are UTF-8 and long paths take the "\\?\" form; elsewhere a path is the system's bytes.
#include <filesystem>
#include <string>
#include <vector>

namespace routemill {

std::filesystem::path FileSystemPath(const std::string& path);

// The path's text, without a "\\?\" prefix that FileSystemPath added.
std::string PathText(const std::filesystem::path& path);

// CLI11's check of an existing file, with the path read as the program holds it (UTF-8 on
// Windows, where CLI11's own check would take it in another code page): empty when something
// other than a folder is there, else CLI11's message.
std::string ExistingFileError(const std::string& path);

// The regular files in the folder (links to them too), each by its path relative to the folder;
// with recursive, those of its subfolders as well (links to folders are not followed), in no
// particular order. On Windows through the system's own listing, which takes paths of any length.
// Throws std::filesystem::filesystem_error when the folder cannot be read.
std::vector<std::filesystem::path> RegularFilesBelow(const std::filesystem::path& folder,
                                                     bool recursive);

}  // namespace routemill
