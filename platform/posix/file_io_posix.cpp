#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
#include "platform/posix/link_rule.h"
#include "platform/posix/regular_file.h"

namespace routemill {

TFileWriteSeams g_file_write_seams;

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = other.release();
    }
    return *this;
  }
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

// A name for a temporary file in the folder that no file has yet, of fixed length, so that a
// target whose name is near the longest allowed works. Files may be saved on several threads.
std::string TemporaryName(std::string_view folder) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random(std::random_device{}());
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

// Copies every byte of the file from into the file to, both open at their start.
int CopyFileContents(int from, int to) {
  char buffer[1 << 16];
  for (off_t offset = 0;;) {
    const ssize_t got = ::pread(from, buffer, sizeof buffer, offset);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return 0;
    if (int error = WriteAll(to, {buffer, static_cast<std::size_t>(got)})) return error;
    offset += got;
  }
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

std::string PathKey(const std::string& path) { return FullPath(path); }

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
      return SystemReason(error_code);
  }
}

std::string SystemReason(int error_code) { return WithoutFinalFullStop(std::strerror(error_code)); }

TFileBytes ReadFileBytes(const std::string& path) {
  std::uint64_t size = 0;
  const FileDescriptor file(OpenRegularFile(path, size));
  // One byte more than the size, so that reading up to the end needs no second buffer. The
  // buffer is not zeroed first: the file's bytes fill it.
  const auto allocate = [](std::size_t bytes) {
    return TFileBytes::Buffer(static_cast<char*>(AllocateLargeBuffer(bytes)));
  };
  std::size_t capacity = static_cast<std::size_t>(size) + 1;
  TFileBytes::Buffer data = allocate(capacity);
  const auto read_some = [&](char* place, std::size_t count, std::size_t) {
    return ::read(file.get(), place, count);
  };
  std::size_t filled = 0;
  for (;;) {
    filled += FillFrom(path, data.get() + filled, capacity - filled, read_some);
    if (filled < capacity) break;  // else the file has grown meanwhile
    TFileBytes::Buffer larger = allocate(capacity * 2);
    std::memcpy(larger.get(), data.get(), filled);
    data = std::move(larger);
    capacity *= 2;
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

// A link is followed, so that the file it names is replaced and the link stays; each link on
// the way, in the folders above too, must be one the link rule lets the process follow, else the
// error is EACCES. The temporary file is made in the folder found so.
int ReplacementTarget(const std::string& path, std::string& target) {
  return ResolveByLinkRule(path, target);
}

// Flushes the folder entry of a renamed file; a folder that cannot be opened is passed over.
void SyncFolderOf(const std::string& path) {
  FileDescriptor directory(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());
}

}  // namespace

// How the file of a TAtomicFileWriter is written: without a name until it is complete, under a
// temporary name, or in the target's place when no file can be created in its folder.
enum class TWriteWay { kUnnamed, kNamed, kInPlace };

struct TAtomicFileWriter::TState {
  explicit TState(const std::string& named) : path(named) {}
  std::string path;  // as the caller named it, for the errors
  std::string target;
  std::string temporary;  // the named way's file
  FileDescriptor file{-1};
  TWriteWay way = TWriteWay::kNamed;
  mode_t mode = 0;
  bool committed = false;
  std::uint64_t written = 0;
  std::uint64_t written_back = 0;  // bytes whose writing to disk has been started

  ~TState() {
    if (!committed && way == TWriteWay::kNamed && !temporary.empty()) ::unlink(temporary.c_str());
  }

  // Each step raises EFCreateError for path.
  void Open();
  void Write(std::string_view data);
  void Commit();

 private:
  [[noreturn]] void Fail(TFileOperation operation, int error_code) const {
    RaiseCreateError(path, operation, error_code);
  }
  bool OpenUnnamed();
  void OpenNamed(bool target_exists);
  void NameTheUnnamedFile();
  void StartWritingBack();
};

void TAtomicFileWriter::TState::Open() {
  using enum TFileOperation;
  if (const int refused = ReplacementTarget(path, target)) Fail(kCreate, refused);
  mode = 0666 & ~[] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  struct stat existing {};
  const bool target_exists = ::stat(target.c_str(), &existing) == 0;
  if (target_exists) {
    if (S_ISDIR(existing.st_mode)) Fail(kCreate, EISDIR);
    if (!S_ISREG(existing.st_mode)) Fail(kCreate, EINVAL);  // a device or pipe is never replaced
    if (::access(target.c_str(), W_OK) != 0) Fail(kCreate, errno);  // a read-only target stays so
    mode = existing.st_mode & 07777;
  }
  if (!OpenUnnamed()) OpenNamed(target_exists);
}

// False when the file system has no unnamed files (or the folder gives no access: the named way
// decides what to do then).
bool TAtomicFileWriter::TState::OpenUnnamed() {
  if (!g_file_write_seams.unnamed_files) return false;
  const std::string_view folder = DirectoryPart(target);
  const int fd = ::open(folder.empty() ? "." : std::string(folder).c_str(),
                        O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    const bool named_way = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ||
                           errno == EACCES || errno == EPERM;
    if (named_way) return false;
    Fail(TFileOperation::kCreate, errno);
  }
  file = FileDescriptor(fd);
  way = TWriteWay::kUnnamed;
  return true;
}

void TAtomicFileWriter::TState::OpenNamed(bool target_exists) {
  temporary = std::string(DirectoryPart(target)) + ".~rm-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    const int not_created = errno;
    temporary.clear();
    // No file can be created in the folder, but the target may be written: as a plain program
    // does, it is written in place.
    if ((not_created != EACCES && not_created != EPERM) || !target_exists)
      Fail(TFileOperation::kCreate, not_created);
    const int in_place = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (in_place < 0) Fail(TFileOperation::kCreate, errno);
    file = FileDescriptor(in_place);
    way = TWriteWay::kInPlace;
    return;
  }
  file = FileDescriptor(fd);
  way = TWriteWay::kNamed;
}

// Every few megabytes the system is asked to start writing them to disk, so that the flush at the
// end finds little left to write.
void TAtomicFileWriter::TState::StartWritingBack() {
  constexpr std::uint64_t kWriteBackStep = 8u << 20;
  if (written - written_back < kWriteBackStep) return;
  ::sync_file_range(file.get(), static_cast<off_t>(written_back),
                    static_cast<off_t>(written - written_back), SYNC_FILE_RANGE_WRITE);
  written_back = written;
}

void TAtomicFileWriter::TState::Write(std::string_view data) {
  if (const int error = WriteAll(file.get(), data)) Fail(TFileOperation::kWrite, error);
  written += data.size();
  StartWritingBack();
}

// An unnamed file that cannot be named (no right to link it, no /proc) is copied into a named one.
void TAtomicFileWriter::TState::NameTheUnnamedFile() {
  using enum TFileOperation;
  const int error = NameUnnamedFile(file, DirectoryPart(target), temporary);
  if (error == 0) return;
  if (error != ENOENT && error != EPERM) Fail(kCreate, error);
  temporary.clear();
  FileDescriptor unnamed(file.release());
  OpenNamed(false);
  if (const int copy_error = CopyFileContents(unnamed.get(), file.get())) Fail(kWrite, copy_error);
  if (::fchmod(file.get(), mode) != 0) Fail(kWrite, errno);
  if (::fsync(file.get()) != 0) Fail(kWrite, errno);
}

void TAtomicFileWriter::TState::Commit() {
  using enum TFileOperation;
  if (way != TWriteWay::kInPlace && ::fchmod(file.get(), mode) != 0) Fail(kWrite, errno);
  if (::fsync(file.get()) != 0) Fail(kWrite, errno);
  if (way == TWriteWay::kInPlace) {
    committed = true;
    if (::close(file.release()) != 0) Fail(kWrite, errno);
    return;
  }
  if (g_file_write_seams.before_naming) g_file_write_seams.before_naming();
  if (way == TWriteWay::kUnnamed) {
    NameTheUnnamedFile();
    way = TWriteWay::kNamed;  // from here on, a failure removes the name
  }
  if (::close(file.release()) != 0) Fail(kWrite, errno);
  // The file replaced is freed when its last reference goes, which the rename would be while it
  // holds the folder's lock; held here, it goes after the rename, and other saves into the folder
  // need not wait for its blocks to be given back.
  const FileDescriptor replaced(::open(target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (::rename(temporary.c_str(), target.c_str()) != 0) Fail(kRename, errno);
  committed = true;
  SyncFolderOf(target);
}

TAtomicFileWriter::TAtomicFileWriter(const std::string& path)
    : state_(std::make_unique<TState>(path)) {
  state_->Open();
}

TAtomicFileWriter::~TAtomicFileWriter() = default;

void TAtomicFileWriter::Write(std::string_view data) { state_->Write(data); }

void TAtomicFileWriter::Commit() { state_->Commit(); }

void WriteFileAtomically(const std::string& path, std::string_view data) {
  TAtomicFileWriter::TState file(path);
  file.Open();
  file.Write(data);
  file.Commit();
}

TFileReader::TFileReader(const std::string& path) : path_(path), handle_(-1) {
  const int file = OpenRegularFile(path, size_);
  ::posix_fadvise(file, 0, 0, POSIX_FADV_SEQUENTIAL);
  handle_ = file;
}

TFileReader::~TFileReader() { ::close(static_cast<int>(handle_)); }

std::size_t TFileReader::Read(char* buffer, std::size_t size) {
  return FillFrom(path_, buffer, size, [&](char* place, std::size_t count, std::size_t) {
    return ::read(static_cast<int>(handle_), place, count);
  });
}

bool RegularFileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderTakesNewFiles(const std::string& path) {
  struct stat info {};
  // As the process's own user: the access a file creation is checked with.
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void MakeDirectories(const std::string& directory) {
  for (std::size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
    const std::string part = directory.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
      RaiseCreateError(part, TFileOperation::kMakeFolder, errno);
    if (slash == std::string::npos) return;
  }
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace routemill
