#pragma once
// The file primitives of the private-profile functions, one set per system. Writers replace the
// file atomically while holding an exclusive lock that needs no file of its own (none is ever
// left beside the profile file, and a folder in which no file can be created keeps no store
// from writing a file that is there), so that several running instances storing at once lose no
// value.
#include <cstdint>
#include <optional>
#include <string>

namespace routemill {

// The whole file; an empty text when it is missing; nullopt when it exists but cannot be read or
// is no regular file (a pipe, a device).
// Sees either the text before or the text after a concurrent write, never a mix. A reader that
// does not hold the writers' lock may have to wait for a writer.
std::optional<std::string> ReadProfileFile(const std::string& file, bool holding_write_lock);

// Waits for and holds the exclusive lock of the profile file's writers while it lives. On POSIX
// it is flock on the profile file itself, which is made (empty) for it when it is missing; the
// path is resolved by the link rule of written files (platform/posix/link_rule.h). On Windows it
// is a named mutex of the user's session for the file's full path, which readers take too: an
// open handle of a reader would make the replacement fail.
class TProfileWriteLock {
 public:
  explicit TProfileWriteLock(const std::string& file);
  TProfileWriteLock(const TProfileWriteLock&) = delete;
  TProfileWriteLock& operator=(const TProfileWriteLock&) = delete;
  ~TProfileWriteLock();
  bool Held() const { return handle_ != kNone; }
  // Takes away again an empty file made for the lock, for a write that changed nothing.
  void RemoveFileMadeForTheLock();

 private:
  static constexpr std::intptr_t kNone = -1;
  std::intptr_t handle_ = kNone;  // the system's handle of the lock
  std::string lock_path_;         // what the lock is held on
  bool made_file_ = false;
};

}  // namespace routemill
