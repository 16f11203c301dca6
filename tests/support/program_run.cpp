/*
 * Starts a program in a child process, gathers its output until both streams end, and then reaps
 * it for its exit status. RunProgram picks pipes or a pseudo terminal; both ways run the child
 * through Exec and give the parent's descriptors to ReadAll, which closes each one at its end.
 * Reading comes before waiting, because a child that fills a pipe nobody empties would block and
 * never exit.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace routemill::testing {
namespace {

// Runs in the forked child, so a failure leaves through _exit, which skips the exit handlers and
// stdio buffers copied from the test process. RunProgram looks for the 127.
[[noreturn]] void Exec(const ProgramStart& start) {
  if (::chdir(start.folder.c_str()) != 0) ::_exit(127);
  for (const auto& [name, value] : start.environment) ::setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> argv;
  for (const std::string& argument : start.arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  // execv finds the end of the list by this null pointer; the other entries point into
  // start.arguments.
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

// Reads both descriptors to their ends, whichever has data first.
void ReadAll(std::array<int, 2> fds, std::array<std::string*, 2> texts) {
  std::array<pollfd, 2> polled{{{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}}};
  for (int open = 2; open > 0;) {
    if (::poll(polled.data(), polled.size(), -1) < 0 && errno != EINTR) break;
    for (std::size_t i = 0; i < polled.size(); ++i) {
      if (polled[i].fd < 0 || polled[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(polled[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {  // a terminal ends with EIO
        ::close(polled[i].fd);
        // poll passes over negative descriptors, so -1 takes this one out while the other is still
        // read.
        polled[i].fd = -1;
        --open;
      }
    }
  }
}

int ExitStatus(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ProgramRun RunOnPipes(const ProgramStart& start) {
  int out[2], err[2];
  // dup2 clears O_CLOEXEC on its copies, so the program keeps its stdout and stderr while the
  // original pipe ends vanish at execv.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipes";
    return {};
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    Exec(start);
  }
  ::close(out[1]);
  ::close(err[1]);
  ProgramRun run;
  ReadAll({out[0], err[0]}, {&run.out, &run.err});
  run.exit_status = ExitStatus(pid);
  return run;
}

ProgramRun RunOnTerminal(const ProgramStart& start) {
  int terminal = -1;
  const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid == 0) Exec(start);
  ProgramRun run;
  std::string unused;
  const int none = ::open("/dev/null", O_RDONLY | O_CLOEXEC);  // gives an end at once
  ReadAll({terminal, none}, {&run.out, &unused});
  run.exit_status = ExitStatus(pid);
  return run;
}

}  // namespace

ProgramRun RunProgram(const ProgramStart& start) {
  ProgramRun run = start.terminal ? RunOnTerminal(start) : RunOnPipes(start);
  EXPECT_NE(run.exit_status, 127) << start.arguments.at(0) << " could not be started";
  return run;
}

}  // namespace routemill::testing
