#pragma once
// Runs a built program as a script would (POSIX): from a given folder, with a few variables of
// the environment changed, and collects what it printed and its exit status.
#include <string>
#include <utility>
#include <vector>

namespace routemill::testing {

struct ProgramRun {
  int exit_status = -1;  // -1 when the program did not end normally
  std::string out;       // stdout; with a terminal, everything the terminal showed
  std::string err;       // stderr; empty with a terminal
};

struct ProgramStart {
  std::vector<std::string> arguments;                            // the program's path first
  std::string folder;                                            // the working folder
  std::vector<std::pair<std::string, std::string>> environment;  // set in addition
  bool terminal = false;  // stdout and stderr on a pseudo terminal instead of pipes
};

// Runs the program to its end; fails the test when it cannot be started.
ProgramRun RunProgram(const ProgramStart& start);

}  // namespace routemill::testing
