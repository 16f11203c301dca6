// The profile file on Windows. The writers' lock is a named mutex of the user's session, named
// after the file's full path, so no lock file is left beside the profile file. A lock would not
// keep other handles from reading the file, but a reader's open handle makes the replacement of
// the file fail; so readers hold the same mutex while they read.
#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <utility>

#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "platform/win32/codepage_win32.h"
#include "platform/win32/wide_text.h"

namespace routemill {
namespace {

// "Local\routemill-profile-<hash>": the full path in capitals (Windows names do not count letter
// case), hashed, since a mutex name may hold no "\\" and only so many characters.
std::wstring MutexName(const std::string& file) {
  std::wstring path = Wide(FullPath(file));
  ::CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const wchar_t c : path) {
    hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
  }
  wchar_t name[64];
  std::swprintf(name, 64, L"Local\\routemill-profile-%016llx",
                static_cast<unsigned long long>(hash));
  return name;
}

class ProfileMutex {
 public:
  // Waits for the mutex of the file; a holder that ended without letting go gives it up.
  explicit ProfileMutex(const std::string& file)
      : handle_(::CreateMutexW(nullptr, FALSE, MutexName(file).c_str())) {
    if (handle_ == nullptr) return;
    const DWORD waited = ::WaitForSingleObject(handle_, INFINITE);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
      ::CloseHandle(std::exchange(handle_, nullptr));
    }
  }
  ProfileMutex(const ProfileMutex&) = delete;
  ProfileMutex& operator=(const ProfileMutex&) = delete;
  ~ProfileMutex() { Release(handle_); }
  HANDLE release() { return std::exchange(handle_, nullptr); }
  static void Release(HANDLE handle) {
    if (handle == nullptr) return;
    ::ReleaseMutex(handle);
    ::CloseHandle(handle);
  }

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
  const ProfileMutex readers_too(file);
  return ReadText(file);
}

TProfileWriteLock::TProfileWriteLock(const std::string& file) : lock_path_(file) {
  ProfileMutex lock(file);
  const HANDLE handle = lock.release();
  if (handle != nullptr) handle_ = reinterpret_cast<std::intptr_t>(handle);
}

void TProfileWriteLock::RemoveFileMadeForTheLock() {}  // the mutex makes no file

TProfileWriteLock::~TProfileWriteLock() {
  if (Held()) ProfileMutex::Release(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace routemill
