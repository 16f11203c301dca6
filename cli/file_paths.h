#pragma once
// Paths in the program's code page as std::filesystem paths and back: on Windows the program's
// texts are UTF-8 and long paths take the "\\?\" form; elsewhere a path is the system's bytes.
#include <filesystem>
#include <string>

namespace routemill {

std::filesystem::path FileSystemPath(const std::string& path);

// The path's text, without a "\\?\" prefix that FileSystemPath added.
std::string PathText(const std::filesystem::path& path);

}  // namespace routemill
