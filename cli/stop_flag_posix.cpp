/*
 * Backs the flag with a pipe: Wake writes one byte that is not read here, so the read end stays
 * readable once stopped.
 */
#include "cli/stop_flag.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace routemill {

TStopFlag::TStopFlag() {
  if (::pipe2(wake_, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
}

TStopFlag::~TStopFlag() {
  for (const int end : wake_) ::close(end);
}

void TStopFlag::Wake() {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wake_[1], &byte, 1);
}

}  // namespace routemill
