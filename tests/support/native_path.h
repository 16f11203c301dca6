#pragma once
// Paths in test tables are written with "/" between their parts; NativePath spells them the way
// the system under test does: on Windows every "/" becomes "\" and an absolute path gets the
// drive D:.
#include <string>

namespace routemill::testing {

inline std::string NativePath(std::string path) {
#ifdef _WIN32
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  if (!path.empty() && path.front() == '\\') path.insert(0, "D:");
#endif
  return path;
}

}  // namespace routemill::testing
