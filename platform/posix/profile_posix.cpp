// Private-profile files on POSIX. Reads take the file as it stands: writes replace it by rename,
// so a reader sees either the old or the new text, whole. Each read-modify-write holds an
// exclusive lock on "<file>.lock" (never the file itself, whose inode each rename replaces), so
// that several running instances storing at once lose no value.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <utility>

#include "platform/file_io.h"
#include "platform/profile.h"
#include "platform/profile_text.h"

namespace routemill {
namespace {

// The whole file; an empty text when it is missing; nullopt when it exists but cannot be read.
std::optional<std::string> ReadFileText(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
  std::optional<std::string> text(std::in_place);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) text.reset();
  char buffer[65536];
  while (text) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got > 0) {
      text->append(buffer, static_cast<std::size_t>(got));
    } else if (errno != EINTR) {
      text.reset();
    }
  }
  ::close(fd);
  return text;
}

class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::string& path)
      : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        ::close(std::exchange(fd_, -1));
        return;
      }
    }
  }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;
  ~ExclusiveLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

// Applies edit to the file's text under the lock. edit returns nullopt when nothing changes.
bool ModifyFile(const std::string& file,
                const std::function<std::optional<std::string>(const std::string&)>& edit) {
  const ExclusiveLock lock(file + ".lock");
  if (!lock.Held()) return false;
  const std::optional<std::string> text = ReadFileText(file);
  if (!text) return false;  // writing over a file we cannot read would lose its content
  const std::optional<std::string> changed = edit(*text);
  return !changed || WriteFileAtomically(file, *changed) == 0;
}

}  // namespace

std::optional<std::string> ReadProfileString(const std::string& file, std::string_view section,
                                             std::string_view key) {
  const std::optional<std::string> text = ReadFileText(file);
  if (!text) return std::nullopt;
  return profile_text::FindValue(*text, section, key);
}

std::vector<std::string> ReadProfileKeys(const std::string& file, std::string_view section) {
  const std::optional<std::string> text = ReadFileText(file);
  if (!text) return {};
  return profile_text::ListKeys(*text, section);
}

bool WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view value) {
  return WriteProfileEdits(file, {{std::string(section), std::string(key), std::string(value)}}) ==
         1;
}

bool DeleteProfileKey(const std::string& file, std::string_view section, std::string_view key) {
  // A key that is not there needs no lock, and a missing file stays missing.
  if (!ReadProfileString(file, section, key)) return true;
  return WriteProfileEdits(file, {{std::string(section), std::string(key), std::nullopt}}) == 1;
}

std::size_t WriteProfileEdits(const std::string& file, const std::vector<TProfileEdit>& edits) {
  std::size_t applied = 0;
  const bool written = ModifyFile(file, [&](const std::string& text) {
    std::optional<std::string> changed;
    for (const TProfileEdit& edit : edits) {
      const std::string_view current = changed ? std::string_view(*changed) : text;
      if (!edit.Value) {
        if (auto without = profile_text::WithoutKey(current, edit.Section, edit.Key))
          changed = std::move(without);
      } else if (HasLineBreak(edit.Section) || HasLineBreak(edit.Key) ||
                 HasLineBreak(*edit.Value)) {
        break;
      } else {
        changed = profile_text::WithValue(current, edit.Section, edit.Key, *edit.Value);
      }
      ++applied;
    }
    return changed;
  });
  return written ? applied : 0;
}

bool SameProfileName(std::string_view a, std::string_view b) {
  return profile_text::SameName(a, b);
}

}  // namespace routemill
