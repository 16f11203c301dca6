/*
 * Finds the temporary folder and opens files there that vanish when closed, once with Windows
 * calls and once with POSIX calls. An open or seek that fails returns only a null pointer or a
 * non-zero number; the reason stays in the runtime's error variables. LastScratchError therefore
 * has to be asked before another call overwrites them, and the clean-up paths here take care to
 * keep the first error.
 */
#include "extras/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/codepage.h"
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace routemill {

#ifdef _WIN32

std::string ScratchFolder() {
  std::vector<wchar_t> path(MAX_PATH + 2);
  const DWORD length = GetTempPathW(static_cast<DWORD>(path.size()), path.data());
  // A length that does not fit is the size the call would have needed, with no usable path in the
  // buffer; the current folder serves then.
  if (length == 0 || length >= path.size()) return ".\\";
  return Utf16ToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(path.data()), length));
}

std::FILE* OpenUnnamedFile(const std::string& folder) {
  std::vector<wchar_t> name(MAX_PATH + 2);
  const std::u16string wide_folder = AnsiToUtf16(folder);
  // With 0 as its number the call picks a free name and creates an empty file under it, which
  // reserves the name until CreateFileW opens it.
  if (GetTempFileNameW(reinterpret_cast<const wchar_t*>(wide_folder.c_str()), L"rm", 0,
                       name.data()) == 0) {
    _doserrno = GetLastError();
    return nullptr;
  }
  // The share mode 0 keeps others from opening the file while it is in use.
  const HANDLE handle = CreateFileW(
      name.data(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    _doserrno = GetLastError();
    // The reserved empty file is still there, and without an open handle nothing would delete it.
    // The error is stored first because this call can replace it.
    DeleteFileW(name.data());
    return nullptr;
  }
  // Clears a code left by an earlier call, which LastScratchError would prefer to the errno of a
  // failure below.
  _doserrno = 0;
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  if (descriptor < 0) {
    CloseHandle(handle);
    return nullptr;
  }
  std::FILE* file = _fdopen(descriptor, "w+b");
  // The descriptor owns the handle by now, so closing it closes both and deletes the file.
  if (file == nullptr) _close(descriptor);
  return file;
}

int SeekFromStart(std::FILE* file, std::uint64_t offset) {
  return _fseeki64(file, static_cast<long long>(offset), SEEK_SET);
}

int LastScratchError() {
  if (_doserrno != 0) return static_cast<int>(_doserrno);
  switch (errno) {
    case ENOSPC:
      return ERROR_DISK_FULL;
    case EACCES:
      return ERROR_ACCESS_DENIED;
    case ENOENT:
      return ERROR_PATH_NOT_FOUND;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    default:
      return ERROR_WRITE_FAULT;
  }
}

int ShortReadError() { return ERROR_READ_FAULT; }

#else

std::string ScratchFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

namespace {

// A file with a name in folder that is removed at once: for file systems without O_TMPFILE.
int OpenNamedThenRemoved(const std::string& folder) {
  // "/tmp" and "/tmp/" both give "/tmp/routemill-XXXXXX". mkostemp replaces the X's in place, so
  // pattern then holds the name to unlink.
  std::string pattern = folder + (folder.ends_with('/') ? "" : "/") + "routemill-XXXXXX";
  const int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor >= 0) unlink(pattern.c_str());
  return descriptor;
}

}  // namespace

std::FILE* OpenUnnamedFile(const std::string& folder) {
  // With O_TMPFILE, O_EXCL means that the file can't be given a name later; 0600 limits it to the
  // owner.
  int descriptor = open(folder.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
  // Without O_TMPFILE in the file system (or the kernel) the call fails with one of these.
  if (descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    descriptor = OpenNamedThenRemoved(folder);
  }
  if (descriptor < 0) return nullptr;
  std::FILE* file = fdopen(descriptor, "w+b");
  if (file == nullptr) {
    // close may change errno, and the caller needs the error of fdopen.
    const int error = errno;
    close(descriptor);
    errno = error;
  }
  return file;
}

int SeekFromStart(std::FILE* file, std::uint64_t offset) {
  return fseeko(file, static_cast<off_t>(offset), SEEK_SET);
}

int LastScratchError() { return errno; }

int ShortReadError() { return EIO; }

#endif

}  // namespace routemill
