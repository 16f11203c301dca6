// The profile file on POSIX: reads take the file as it stands, since writes replace it by rename;
// the writers' lock is flock on "<file>.lock".
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/profile_file.h"

namespace routemill {

std::optional<std::string> ReadProfileFile(const std::string& file, bool) {
  // Not blocking: opening a pipe must not wait for a writer. Only a regular file is read; a pipe
  // or a device may never end.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
  std::optional<std::string> text(std::in_place);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) text.reset();
  char buffer[65536];
  while (text) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got > 0) {
      text->append(buffer, static_cast<std::size_t>(got));
    } else if (errno != EINTR) {
      text.reset();
    }
  }
  ::close(fd);
  return text;
}

TProfileWriteLock::TProfileWriteLock(const std::string& file) {
  const int fd = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd);
      return;
    }
  }
  handle_ = fd;
}

TProfileWriteLock::~TProfileWriteLock() {
  if (Held()) ::close(static_cast<int>(handle_));  // closing releases the lock
}

}  // namespace routemill
