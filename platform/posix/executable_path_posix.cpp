/*
 * Reads the running program's path from /proc, giving an empty string on failure.
 */
#include <unistd.h>

#include <string>

#include "platform/executable_path.h"

namespace routemill {

std::string ExecutablePath() {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    // readlink truncates silently, so a length of 256 in the first buffer may be cut short and is
    // retried with 512.
    if (static_cast<size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<size_t>(length));
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace routemill
