/*
 * Starts a program through posix_spawnp, blocks until it has ended and folds the failures to
 * start, wait or exit normally into -1.
 */
#include "shell/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace routemill {

int RunProgram(const std::vector<std::string>& argv) {
  std::vector<char*> arguments;
  // The pointers refer into argv, which outlives the call; argv must hold at least the program's
  // name.
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  // The helpers read nothing; they must not take input meant for this program.
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return -1;

  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    // A signal may interrupt the wait while the child still runs, so the wait is repeated.
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace routemill
