/*
 * Reads a disk file at offsets the caller gives. The constructor keeps the handle and the size
 * only once its checks have passed. ReadAt uses that handle until the destructor closes it.
 */
#include <windows.h>

#include <algorithm>

#include "platform/file_errors.h"
#include "platform/positional_file.h"
#include "platform/win32/wide_text.h"

namespace routemill {
namespace {

int LastError() { return static_cast<int>(::GetLastError()); }

}  // namespace

TPositionalFile::TPositionalFile(const std::string& path) : path_(path) {
  // Others may read the file meanwhile, but not write it.
  const HANDLE file = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw FileOpenError(path, TFileOperation::kOpen, LastError());
  int error = 0;
  LARGE_INTEGER size{};
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    error = ERROR_INVALID_PARAMETER;
  } else if (!::GetFileSizeEx(file, &size)) {
    error = LastError();
  }
  // The destructor does not run when the constructor throws, so the handle is closed here; the
  // error is saved beforehand, as CloseHandle may change it.
  if (error != 0) {
    ::CloseHandle(file);
    throw FileOpenError(path, TFileOperation::kOpen, error);
  }
  size_ = static_cast<std::uint64_t>(size.QuadPart);
  handle_ = reinterpret_cast<std::intptr_t>(file);
}

TPositionalFile::~TPositionalFile() { ::CloseHandle(reinterpret_cast<HANDLE>(handle_)); }

// On a handle opened for synchronous reading, the OVERLAPPED structure gives the offset; the
// system lets one such read run at a time.
std::size_t TPositionalFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    const std::uint64_t at = offset + filled;
    OVERLAPPED place{};
    // The offset goes in as two halves of 32 bits: 0x100000005 gives Offset 5 and OffsetHigh 1.
    place.Offset = static_cast<DWORD>(at);
    place.OffsetHigh = static_cast<DWORD>(at >> 32);
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - filled, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(reinterpret_cast<HANDLE>(handle_), buffer + filled, chunk, &got, &place)) {
      // With an offset given, a read that starts at the end of the file fails with this error
      // instead of succeeding with 0 bytes; the caller gets a short count.
      if (::GetLastError() == ERROR_HANDLE_EOF) break;
      throw FileOpenError(path_, TFileOperation::kRead, LastError());
    }
    if (got == 0) break;
    filled += got;
  }
  return filled;
}

}  // namespace routemill
