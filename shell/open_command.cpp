/*
 * Builds the open command and icon reference as text, quoting the path in the command so that it
 * is read back as one argument.
 */
#include "shell/open_command.h"

#include <cstddef>

namespace routemill {
namespace {

constexpr int kTrackIconIndex = 1;

}  // namespace

std::string QuotedCommandArgument(const std::string& path) {
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : path) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes only escape when a quote follows them.
    const std::size_t count = c == '"' ? 2 * backslashes + 1 : backslashes;
    quoted.append(count, '\\');
    quoted.push_back(c);
    backslashes = 0;
  }
  quoted.append(2 * backslashes, '\\');
  return quoted + '"';
}

std::string OpenCommand(const std::string& executable_path, bool automatic) {
  return QuotedCommandArgument(executable_path) + (automatic ? " auto \"%1\"" : " \"%1\"");
}

std::string IconReference(const std::string& executable_path) {
  return executable_path + "," + std::to_string(kTrackIconIndex);
}

}  // namespace routemill
