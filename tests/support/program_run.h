#pragma once
// Runs a built program as a script would (POSIX): from a given folder, with a few variables of
// the environment changed, and collects what it printed and its exit status.
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace routemill::testing {

struct ProgramRun {
  int exit_status = -1;  // -1 when the program did not end normally
  std::string out;       // stdout; with a terminal, everything the terminal showed
  std::string err;       // stderr; empty with a terminal
};

// The program while it runs, for a test's actions meanwhile (on a thread of their own).
class RunningProgram {
 public:
  // Waits until what it has printed (the terminal's text, else stderr) since `from` holds text;
  // false after the timeout or once the program has closed its output.
  bool WaitFor(std::string_view text, std::size_t from = 0,
               std::chrono::seconds timeout = std::chrono::seconds(30));
  // How many bytes it has printed so far (on the terminal, else on stderr).
  std::size_t PrintedBytes();
  void Signal(int signal_number) const;
  pid_t Pid() const { return pid_; }
  // Gives the terminal a new size, which sends the program SIGWINCH.
  void Resize(unsigned short columns, unsigned short rows = 24) const;

  // For program_run.cpp.
  RunningProgram(pid_t pid, int terminal) : pid_(pid), terminal_(terminal) {}
  void Append(std::string* text, const char* bytes, std::size_t size);
  void Close();
  std::string* watched = nullptr;

 private:
  pid_t pid_;
  int terminal_;
  std::mutex mutex_;
  std::condition_variable printed_;
  bool closed_ = false;
};

struct ProgramStart {
  std::vector<std::string> arguments = {};                            // the program's path first
  std::string folder = {};                                            // the working folder
  std::vector<std::pair<std::string, std::string>> environment = {};  // set in addition
  bool terminal = false;       // stdout and stderr on a pseudo terminal instead of pipes
  unsigned short columns = 0;  // the terminal's width; 0 leaves the system's
  // stdin is a pipe that carries input and ends once while_running (when set) has returned.
  std::string input = {};
  std::function<void(RunningProgram&)> while_running = nullptr;
};

// Runs the program to its end; fails the test when it cannot be started.
ProgramRun RunProgram(const ProgramStart& start);

}  // namespace routemill::testing
