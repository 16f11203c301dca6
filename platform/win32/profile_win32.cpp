// The profile file on Windows. The writers' lock is LockFileEx on "<file>.lock". A lock does not
// keep other handles from reading or writing, but a reader's open handle makes the replacement
// of the file fail; so readers hold the lock file's shared lock while they read, and a writer's
// exclusive lock waits for them.
#include <windows.h>

#include <utility>

#include "platform/profile_file.h"
#include "platform/win32/codepage_win32.h"
#include "platform/win32/wide_text.h"

namespace routemill {
namespace {

class LockFile {
 public:
  // Opens the lock file (made when create is set) for reading, which is all LockFileEx needs, and
  // waits for its lock.
  LockFile(const std::string& file, bool create, bool exclusive)
      : handle_(::CreateFileW(Wide(file + ".lock").c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr)) {
    if (handle_ == INVALID_HANDLE_VALUE) return;
    OVERLAPPED whole_file{};
    if (!::LockFileEx(handle_, exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0, 0, MAXDWORD, MAXDWORD,
                      &whole_file)) {
      ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
    }
  }
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  ~LockFile() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);  // closing releases the lock
  }
  HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE handle_;
};

std::optional<std::string> ReadText(const std::string& file) {
  const HANDLE handle = ::CreateFileW(Wide(file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::string();
    return std::nullopt;
  }
  std::optional<std::string> text(std::in_place);
  // Only a file on a disk is read: a device such as NUL or CON, or a pipe, may never end.
  if (::GetFileType(handle) != FILE_TYPE_DISK) text.reset();
  char buffer[65536];
  while (text) {
    DWORD got = 0;
    if (!::ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) {
      text.reset();
      break;
    }
    if (got == 0) break;
    text->append(buffer, got);
  }
  ::CloseHandle(handle);
  // The file is in the system's code page, whatever the program's.
  if (text) *text = SystemToProgramCodePage(*text);
  return text;
}

}  // namespace

std::optional<std::string> ReadProfileFile(const std::string& file, bool holding_write_lock) {
  if (holding_write_lock) return ReadText(file);
  // No lock file yet: no writer has ever been at work here.
  const LockFile shared(file, false, false);
  return ReadText(file);
}

TProfileWriteLock::TProfileWriteLock(const std::string& file) {
  LockFile lock(file, true, true);
  const HANDLE handle = lock.release();
  if (handle != INVALID_HANDLE_VALUE) handle_ = reinterpret_cast<std::intptr_t>(handle);
}

TProfileWriteLock::~TProfileWriteLock() {
  if (Held()) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace routemill
