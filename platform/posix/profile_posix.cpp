// The profile file on POSIX: reads take the file as it stands, since writes replace it by rename;
// the writers' lock is flock on the file itself.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/link_rule.h"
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

// The lock is the profile file's own: flock on it, opened for reading only (flock needs no more),
// made empty when it is missing. A writer replaces the file by another, so a locker that waited
// may hold a file that is no longer the one at the path: it tries again until it holds that one.
// The path is resolved by the link rule of written files first.
TProfileWriteLock::TProfileWriteLock(const std::string& file) {
  if (ResolveByLinkRule(file, lock_path_) != 0) return;
  for (;;) {
    int fd = ::open(lock_path_.c_str(),
                    O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    made_file_ = fd >= 0;
    if (fd < 0 && errno == EEXIST)
      fd = ::open(lock_path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    int locked = 0;
    while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    struct stat held {}, named{};
    if (locked != 0 || ::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      ::close(fd);
      return;
    }
    if (::lstat(lock_path_.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino) {
      handle_ = fd;
      return;
    }
    ::close(fd);
  }
}

void TProfileWriteLock::RemoveFileMadeForTheLock() {
  struct stat held {};
  if (!Held() || !made_file_ || ::fstat(static_cast<int>(handle_), &held) != 0) return;
  if (held.st_size == 0) ::unlink(lock_path_.c_str());
  made_file_ = false;
}

TProfileWriteLock::~TProfileWriteLock() {
  if (Held()) ::close(static_cast<int>(handle_));  // closing releases the lock
}

}  // namespace routemill
