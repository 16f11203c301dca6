/*
 * Starts a child process on pipes or on a pseudo terminal, drains its output on the calling thread
 * and meanwhile feeds its stdin from a second thread, so that neither process waits forever on a
 * full pipe. The second thread then runs the test's actions, which wait for text that the draining
 * thread appends; the two meet under the mutex of RunningProgram. The end has a fixed order:
 * output read to its end, feeding thread joined, child reaped.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace routemill::testing {

bool RunningProgram::WaitFor(std::string_view text, std::size_t from,
                             std::chrono::seconds timeout) {
  std::unique_lock lock(mutex_);
  // Closing also ends the wait, so the text is searched once more afterwards: a match that came
  // just before the close still gives true.
  return printed_.wait_for(lock, timeout, [&] {
    return closed_ || (watched->size() > from && watched->find(text, from) != std::string::npos);
  }) && watched->find(text, from) != std::string::npos;
}

std::size_t RunningProgram::PrintedBytes() {
  const std::lock_guard lock(mutex_);
  return watched->size();
}

void RunningProgram::Signal(int signal_number) const { ::kill(pid_, signal_number); }

void RunningProgram::Resize(unsigned short columns, unsigned short rows) const {
  const winsize size{rows, columns, 0, 0};
  ::ioctl(terminal_, TIOCSWINSZ, &size);
}

void RunningProgram::Append(std::string* text, const char* bytes, std::size_t size) {
  {
    const std::lock_guard lock(mutex_);
    text->append(bytes, size);
  }
  printed_.notify_all();
}

void RunningProgram::Close() {
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }
  printed_.notify_all();
}

namespace {

[[noreturn]] void Exec(const ProgramStart& start, int input) {
  // The folder is changed before execv, so a relative program path is resolved against
  // start.folder. _exit leaves without running the exit handlers or flushing the stdio buffers
  // copied from the test process.
  if (::dup2(input, STDIN_FILENO) < 0 || ::chdir(start.folder.c_str()) != 0) ::_exit(127);
  for (const auto& [name, value] : start.environment) ::setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> argv;
  for (const std::string& argument : start.arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

// Reads both descriptors to their ends, whichever has data first.
void ReadAll(std::array<int, 2> fds, std::array<std::string*, 2> texts, RunningProgram& running) {
  std::array<pollfd, 2> polled{{{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}}};
  for (int open = 2; open > 0;) {
    if (::poll(polled.data(), polled.size(), -1) < 0 && errno != EINTR) break;
    for (std::size_t i = 0; i < polled.size(); ++i) {
      if (polled[i].fd < 0 || polled[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(polled[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        running.Append(texts[i], buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {  // a terminal ends with EIO
        ::close(polled[i].fd);
        // poll skips negative descriptors, so the entry can stay in place and i keeps matching
        // texts.
        polled[i].fd = -1;
        --open;
      }
    }
  }
  running.Close();
}

int ExitStatus(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal has no exit code and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Feeds stdin and runs the test's actions, on a thread of its own.
std::jthread Feed(const ProgramStart& start, int input, RunningProgram& running) {
  // The lambda holds references, so start and running must outlive the thread; the callers join it
  // in an inner block.
  return std::jthread([&start, input, &running] {
    std::string_view rest = start.input;
    while (!rest.empty()) {
      const ssize_t written = ::write(input, rest.data(), rest.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) break;  // the program has closed stdin
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
    // stdin stays open until the actions return, so a program that reads to the end of its input
    // keeps running meanwhile.
    if (start.while_running) start.while_running(running);
    ::close(input);
  });
}

ProgramRun RunOnPipes(const ProgramStart& start, std::array<int, 2> in) {
  int out[2], err[2];
  // Without O_CLOEXEC the child would keep the write end of its own stdin across execv and never
  // see its end. The parent in turn closes its copies of the child's ends below, or ReadAll would
  // never finish.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipes";
    return {};
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    Exec(start, in[0]);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  ProgramRun run;
  RunningProgram running(pid, -1);
  // Set before the feeding thread starts, because WaitFor and PrintedBytes dereference it.
  running.watched = &run.err;
  {
    // Leaving this block joins the thread. Only then is the child reaped, so its pid cannot pass
    // to another process while the actions may still signal it.
    const std::jthread feeding = Feed(start, in[1], running);
    ReadAll({out[0], err[0]}, {&run.out, &run.err}, running);
  }
  run.exit_status = ExitStatus(pid);
  return run;
}

ProgramRun RunOnTerminal(const ProgramStart& start, std::array<int, 2> in) {
  int terminal = -1;
  const winsize size{24, start.columns, 0, 0};
  const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, start.columns > 0 ? &size : nullptr);
  // forkpty has put all three standard streams on the terminal; Exec then replaces stdin with the
  // pipe.
  if (pid == 0) Exec(start, in[0]);
  ::close(in[0]);
  ProgramRun run;
  std::string unused;
  RunningProgram running(pid, terminal);
  running.watched = &run.out;
  const int none = ::open("/dev/null", O_RDONLY | O_CLOEXEC);  // gives an end at once
  {
    const std::jthread feeding = Feed(start, in[1], running);
    ReadAll({terminal, none}, {&run.out, &unused}, running);
  }
  run.exit_status = ExitStatus(pid);
  return run;
}

}  // namespace

ProgramRun RunProgram(const ProgramStart& start) {
  std::signal(SIGPIPE, SIG_IGN);  // a program that ends without reading all of its input
  std::array<int, 2> in{};
  if (::pipe2(in.data(), O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  ProgramRun run = start.terminal ? RunOnTerminal(start, in) : RunOnPipes(start, in);
  // 127 is what Exec leaves with on failure; a program that returns 127 itself fails the test too.
  EXPECT_NE(run.exit_status, 127) << start.arguments.at(0) << " could not be started";
  return run;
}

}  // namespace routemill::testing
