/*
 * Opens first and checks the open descriptor with fstat afterwards, so type and size belong to the
 * very file opened, even if the path is replaced meanwhile.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_errors.h"
#include "platform/posix/regular_file.h"

namespace routemill {

int OpenRegularFile(const std::string& path, std::uint64_t& size) {
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) throw FileOpenError(path, TFileOperation::kOpen, errno);
  struct stat info {};
  // Kept in a variable because close may overwrite errno before the throw uses it.
  int error = ::fstat(file, &info) != 0 ? errno : 0;
  if (error == 0 && S_ISDIR(info.st_mode)) error = EISDIR;
  if (error == 0 && !S_ISREG(info.st_mode)) error = EINVAL;
  if (error != 0) {
    ::close(file);
    throw FileOpenError(path, TFileOperation::kOpen, error);
  }
  size = static_cast<std::uint64_t>(info.st_size);
  return file;
}

}  // namespace routemill
