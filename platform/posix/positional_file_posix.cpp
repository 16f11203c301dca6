#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_errors.h"
#include "platform/positional_file.h"

namespace routemill {

TPositionalFile::TPositionalFile(const std::string& path) : path_(path) {
  // Not blocking: opening a pipe must not wait for a writer. Reads of regular files never block.
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) throw FileOpenError(path, TFileOperation::kOpen, errno);
  struct stat info {};
  int error = ::fstat(file, &info) != 0 ? errno : 0;
  if (error == 0 && S_ISDIR(info.st_mode)) error = EISDIR;
  if (error == 0 && !S_ISREG(info.st_mode)) error = EINVAL;  // may never end
  if (error != 0) {
    ::close(file);
    throw FileOpenError(path, TFileOperation::kOpen, error);
  }
  // The blocks are read side by side, but from the start to the end of the file.
  ::posix_fadvise(file, 0, 0, POSIX_FADV_SEQUENTIAL);
  size_ = static_cast<std::uint64_t>(info.st_size);
  handle_ = file;
}

TPositionalFile::~TPositionalFile() { ::close(static_cast<int>(handle_)); }

std::size_t TPositionalFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t got = ::pread(static_cast<int>(handle_), buffer + filled, size - filled,
                                static_cast<off_t>(offset + filled));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileOpenError(path_, TFileOperation::kRead, errno);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return filled;
}

}  // namespace routemill
