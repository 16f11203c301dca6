/*
 * Blocks new files in a folder by the immutable flag or, failing that, by its mode, and records in
 * how_ which one worked so that the destructor undoes only that.
 */
#include "support/locked_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace routemill::testing {

bool SetImmutable(const std::string& folder, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  // Changes one bit of the flags just read, so the folder's other flags survive.
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

LockedFolder::LockedFolder(std::string folder) : folder_(std::move(folder)) {
  if (SetImmutable(folder_, true)) {
    how_ = THow::kImmutable;
  } else if (::geteuid() != 0 && ::chmod(folder_.c_str(), 0555) == 0) {
    how_ = THow::kReadOnly;
  }
}

LockedFolder::~LockedFolder() {
  if (how_ == THow::kImmutable) SetImmutable(folder_, false);
  if (how_ == THow::kReadOnly) ::chmod(folder_.c_str(), 0755);
}

}  // namespace routemill::testing
