#pragma once
// The message of a failed write to the settings file.
#include <string>

namespace routemill::testing {

inline std::string WriteErrorFor(const std::string& path) {
  return "In " + path + " kann nicht geschrieben werden";
}

}  // namespace routemill::testing
