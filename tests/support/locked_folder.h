#pragma once
// Folders in which no file can be created (POSIX only).
#include <string>

namespace routemill::testing {

// Sets or clears the immutable flag of a folder, in which nothing can be created then, not even
// by root; false where the file system or the process cannot.
bool SetImmutable(const std::string& folder, bool on);

// While it lives, no file can be created in the folder by this process: through the immutable
// flag where it can be set (root), else through taking away the write access (which binds any
// other user). Locked() is false when neither works; the folder is given back its access at the
// end.
class LockedFolder {
 public:
  explicit LockedFolder(std::string folder);
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;
  ~LockedFolder();

  bool Locked() const { return how_ != THow::kNot; }

 private:
  enum class THow { kNot, kImmutable, kReadOnly };
  std::string folder_;
  THow how_ = THow::kNot;
};

}  // namespace routemill::testing
