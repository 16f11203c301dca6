#pragma once
// Splitting paths into their directory part (with its trailing separator) and name part.
// On POSIX only "/" separates path parts; a Windows build splits at "\" and ":".
#include <string_view>

namespace routemill {

#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "\\:";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

// Everything up to and including the last separator; empty when there is none.
inline std::string_view DirectoryPart(std::string_view path) {
  const auto last = path.find_last_of(kPathSeparators);
  return last == std::string_view::npos ? std::string_view{} : path.substr(0, last + 1);
}

// Everything after the last separator; the whole path when there is none.
inline std::string_view NamePart(std::string_view path) {
  return path.substr(DirectoryPart(path).size());
}

}  // namespace routemill
