#pragma once
#include <string>

namespace routemill {

// The full path of the running program's file, as the system reports it.
std::string ExecutablePath();

}  // namespace routemill
