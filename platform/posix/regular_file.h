#pragma once
// Opening a regular file for reading and filling a buffer from it (POSIX only): what reading a
// whole file, a file from its start and a file at any offset share.
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file_errors.h"

namespace routemill {

// Opens path for reading, not blocking (opening a pipe must not wait for a writer), and returns
// the descriptor, which the caller closes; size is the file's size. Raises EFOpenError (kOpen)
// also for a folder (EISDIR) and for what is no regular file (EINVAL: a device or pipe may never
// end).
int OpenRegularFile(const std::string& path, std::uint64_t& size);

// Fills buffer with read_some(place, count, filled), which reads up to count bytes into place,
// filled bytes after the first, as read(2) does; fewer than size only where it gives 0 (the end).
// Interrupted reads are retried; a failure raises EFOpenError (kRead) naming path.
template <class ReadSome>
std::size_t FillFrom(const std::string& path, char* buffer, std::size_t size, ReadSome read_some) {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t got = read_some(buffer + filled, size - filled, filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FileOpenError(path, TFileOperation::kRead, errno);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return filled;
}

}  // namespace routemill
