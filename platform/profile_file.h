#pragma once
// The file primitives of the private-profile functions, one set per system. Writers replace the
// file atomically while holding an exclusive lock on "<file>.lock" (never the file itself, which
// each replacement swaps), so that several running instances storing at once lose no value.
#include <cstdint>
#include <optional>
#include <string>

namespace routemill {

// The whole file; an empty text when it is missing; nullopt when it exists but cannot be read or
// is no regular file (a pipe, a device).
// Sees either the text before or the text after a concurrent write, never a mix. A reader that
// does not hold the writers' lock may have to wait for a writer.
std::optional<std::string> ReadProfileFile(const std::string& file, bool holding_write_lock);

// Waits for and holds the exclusive lock of the profile file's writers while it lives. Taking it
// needs no write access to a lock file that is already there. On POSIX the lock file is removed
// when the lock is let go, so none is left beside the profile file.
class TProfileWriteLock {
 public:
  explicit TProfileWriteLock(const std::string& file);
  TProfileWriteLock(const TProfileWriteLock&) = delete;
  TProfileWriteLock& operator=(const TProfileWriteLock&) = delete;
  ~TProfileWriteLock();
  bool Held() const { return handle_ != kNone; }

 private:
  static constexpr std::intptr_t kNone = -1;
  std::intptr_t handle_ = kNone;  // the system's handle of the open lock file
  std::string lock_path_;
};

}  // namespace routemill
