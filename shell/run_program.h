#pragma once
// Running a helper program of the desktop and waiting for it.
#include <string>
#include <vector>

namespace routemill {

// Starts argv[0], found on PATH, with exactly these arguments (no shell reads them) and waits
// for it. Returns its exit status, or -1 when it could not be started or did not exit normally.
int RunProgram(const std::vector<std::string>& argv);

}  // namespace routemill
