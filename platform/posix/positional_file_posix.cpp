#include <fcntl.h>
#include <unistd.h>

#include "platform/positional_file.h"
#include "platform/posix/regular_file.h"

namespace routemill {

TPositionalFile::TPositionalFile(const std::string& path) : path_(path) {
  const int file = OpenRegularFile(path, size_);
  // The blocks are read side by side, but from the start to the end of the file.
  ::posix_fadvise(file, 0, 0, POSIX_FADV_SEQUENTIAL);
  handle_ = file;
}

TPositionalFile::~TPositionalFile() { ::close(static_cast<int>(handle_)); }

std::size_t TPositionalFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) {
  return FillFrom(path_, buffer, size, [&](char* place, std::size_t count, std::size_t filled) {
    return ::pread(static_cast<int>(handle_), place, count, static_cast<off_t>(offset + filled));
  });
}

}  // namespace routemill
