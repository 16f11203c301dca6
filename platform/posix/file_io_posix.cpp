#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/file_errors.h"
#include "platform/file_io.h"
#include "platform/large_pages.h"
#include "platform/path_parts.h"

namespace routemill {

TFileWriteSeams g_file_write_seams;

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

int WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

// Writes and flushes the whole text into the open file and gives it its permission bits.
int FillFile(const FileDescriptor& file, std::string_view data, mode_t mode) {
  if (int error = WriteAll(file.get(), data)) return error;
  if (::fchmod(file.get(), mode) != 0) return errno;
  if (::fsync(file.get()) != 0) return errno;
  if (g_file_write_seams.before_naming) g_file_write_seams.before_naming();
  return 0;
}

// A name for a temporary file in the folder that no file has yet, of fixed length, so that a
// target whose name is near the longest allowed works.
std::string TemporaryName(std::string_view folder) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<std::size_t> letter(0, std::size(kLetters) - 2);
  std::string name = std::string(folder) + ".~rm-";
  for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
  return name;
}

// Gives the unnamed file a new temporary name in the folder: through its descriptor where the
// process may, else through its entry in /proc.
int NameUnnamedFile(const FileDescriptor& file, std::string_view folder, std::string& name) {
  const std::string proc_entry = "/proc/self/fd/" + std::to_string(file.get());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName(folder);
    if (::linkat(file.get(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno == ENOENT || errno == EPERM) {  // without the right to link by descriptor
      if (::linkat(AT_FDCWD, proc_entry.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Truncates the existing file and writes and flushes the data into it; the file keeps its
// permission bits. A failure may leave it cut short.
int WriteInPlace(const std::string& target, std::string_view data) {
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC));
  if (file.get() < 0) return errno;
  if (int error = WriteAll(file.get(), data)) return error;
  if (::fsync(file.get()) != 0) return errno;
  if (::close(file.release()) != 0) return errno;
  return 0;
}

constexpr int kNoUnnamedFiles = -1;

// Writes the data into a file without a name in the target's folder and names it only once it is
// complete, so that a program killed meanwhile leaves nothing behind; sets the temporary name it
// gets before the rename. kNoUnnamedFiles when the file system has no unnamed files or they
// cannot be named.
int WriteUnnamedFile(const std::string& target, std::string_view data, mode_t mode,
                     std::string& temporary) {
  if (!g_file_write_seams.unnamed_files) return kNoUnnamedFiles;
  const std::string_view folder = DirectoryPart(target);
  FileDescriptor file(::open(folder.empty() ? "." : std::string(folder).c_str(),
                             O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
  if (file.get() < 0) {
    // Also a folder without write access: the named way decides what to do then.
    const bool named_way = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ||
                           errno == EACCES || errno == EPERM;
    return named_way ? kNoUnnamedFiles : errno;
  }
  if (int error = FillFile(file, data, mode)) return error;
  if (int error = NameUnnamedFile(file, folder, temporary)) {
    return error == ENOENT || error == EPERM ? kNoUnnamedFiles : error;
  }
  if (::close(file.release()) != 0) return errno;
  return 0;
}

}  // namespace

namespace {

// The absolute path without "." parts, ".." parts and repeated separators, taken as words alone:
// no link is resolved. ".." at the root stays there.
std::string LexicallyNormal(std::string_view absolute) {
  std::vector<std::string_view> parts;
  while (!absolute.empty()) {
    const std::size_t end = absolute.find('/');
    const std::string_view part = absolute.substr(0, end);
    absolute.remove_prefix(end == std::string_view::npos ? absolute.size() : end + 1);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
  }
  if (parts.empty()) return "/";
  std::string normal;
  for (const std::string_view part : parts) (normal += '/') += part;
  return normal;
}

}  // namespace

std::string FullPath(const std::string& path) {
  if (!path.empty() && path.front() == '/') return LexicallyNormal(path);
  std::string cwd(4096, '\0');
  if (::getcwd(cwd.data(), cwd.size()) == nullptr) return path;
  cwd.resize(std::strlen(cwd.c_str()));
  return LexicallyNormal(cwd + '/' + path);
}

std::string SystemErrorText(int error_code) {
  using enum TFileErrorReason;
  switch (error_code) {
    case ENOENT:
      return FileErrorReasonText(kFileNotFound);
    case ENOTDIR:
      return FileErrorReasonText(kPathNotFound);
    case EACCES:
    case EPERM:
      return FileErrorReasonText(kAccessDenied);
    case EROFS:
      return FileErrorReasonText(kWriteProtected);
    case ENOSPC:
      return FileErrorReasonText(kDiskFull);
    case EINVAL:
      return FileErrorReasonText(kInvalidParameter);
    case EISDIR:
      return FileErrorReasonText(kIsDirectory);
    case ENAMETOOLONG:
      return FileErrorReasonText(kBadName);
    case EBUSY:
    case ETXTBSY:
      return FileErrorReasonText(kSharingViolation);
    case EIO:
      return FileErrorReasonText(kDeviceError);
    case EDQUOT:
      return FileErrorReasonText(kQuotaExceeded);
    default:
      return WithoutFinalFullStop(std::strerror(error_code));
  }
}

TFileBytes ReadFileBytes(const std::string& path) {
  auto fail = [&](int error) { return FileOpenError(path, error); };
  // Not blocking: opening a pipe must not wait for a writer. Reads of regular files never block.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) throw fail(errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw fail(errno);
  if (S_ISDIR(info.st_mode)) throw fail(EISDIR);
  if (!S_ISREG(info.st_mode)) throw fail(EINVAL);  // a device or pipe may never end

  // One byte more than the size, so that reading up to the end needs no second buffer. The
  // buffer is not zeroed first: the file's bytes fill it.
  const auto allocate = [](std::size_t bytes) {
    return TFileBytes::Buffer(static_cast<char*>(AllocateLargeBuffer(bytes)));
  };
  std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
  TFileBytes::Buffer data = allocate(capacity);
  std::size_t filled = 0;
  for (;;) {
    if (filled == capacity) {  // the file has grown meanwhile
      TFileBytes::Buffer larger = allocate(capacity * 2);
      std::memcpy(larger.get(), data.get(), filled);
      data = std::move(larger);
      capacity *= 2;
    }
    const ssize_t got = ::read(file.get(), data.get() + filled, capacity - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw fail(errno);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return TFileBytes(std::move(data), filled);
}

std::string ReadWholeFile(const std::string& path) {
  return std::string(ReadFileBytes(path).View());
}

namespace {

std::string FolderOf(const std::string& path) {
  return DirectoryPart(path).empty() ? "." : std::string(DirectoryPart(path));
}

// A link may be followed when it belongs to the user or to the owner of its folder, the rule the
// kernel keeps for shared folders: another user's link could name any file of the user's.
bool MayFollow(const std::string& path, const struct stat& link) {
  if (link.st_uid == ::geteuid()) return true;
  struct stat folder {};
  return ::stat(FolderOf(path).c_str(), &folder) == 0 && folder.st_uid == link.st_uid;
}

// A link is followed, so that the file it names is replaced and the link stays; each link on
// the way must be one that may be followed, else the error is EACCES.
int ReplacementTarget(const std::string& path, std::string& target) {
  target = path;
  std::string step = path;
  for (int links = 0; links < 40; ++links) {  // a longer chain fails to resolve below
    struct stat link {};
    if (::lstat(step.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) break;
    if (!MayFollow(step, link)) return EACCES;
    std::string to(PATH_MAX, '\0');
    const ssize_t length = ::readlink(step.c_str(), to.data(), to.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= to.size()) break;
    to.resize(static_cast<std::size_t>(length));
    step = to.front() == '/' ? to : std::string(DirectoryPart(step)) + to;
  }
  if (step == path) return 0;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return 0;  // a dangling link is replaced by the file
  target = resolved;
  std::free(resolved);
  return 0;
}

// Flushes the folder entry of a renamed file; a folder that cannot be opened is passed over.
void SyncFolderOf(const std::string& path) {
  FileDescriptor directory(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());
}

}  // namespace

int WriteFileAtomically(const std::string& path, std::string_view data) {
  std::string target;
  if (const int refused = ReplacementTarget(path, target)) return refused;
  mode_t mode = 0666 & ~[] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  struct stat existing {};
  const bool target_exists = ::stat(target.c_str(), &existing) == 0;
  if (target_exists) {
    if (S_ISDIR(existing.st_mode)) return EISDIR;
    if (!S_ISREG(existing.st_mode)) return EINVAL;          // a device or pipe is never replaced
    if (::access(target.c_str(), W_OK) != 0) return errno;  // a read-only target stays so
    mode = existing.st_mode & 07777;
  }
  std::string temporary;
  int error = WriteUnnamedFile(target, data, mode, temporary);
  if (error == kNoUnnamedFiles) {
    temporary = std::string(DirectoryPart(target)) + ".~rm-XXXXXX";
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) {
      const int not_created = errno;
      // No file can be created in the folder, but the target may be written: as a plain program
      // does, it is written in place.
      if ((not_created == EACCES || not_created == EPERM) && target_exists) {
        return WriteInPlace(target, data);
      }
      return not_created;
    }
    error = FillFile(file, data, mode);
    if (error == 0 && ::close(file.release()) != 0) error = errno;
  }
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    if (!temporary.empty()) ::unlink(temporary.c_str());
    return error;
  }
  SyncFolderOf(target);
  return 0;
}

bool RegularFileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace routemill
