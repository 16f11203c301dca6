#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/file_errors.h"
#include "platform/file_io.h"
#include "platform/large_pages.h"
#include "platform/win32/long_path.h"
#include "platform/win32/wide_text.h"

namespace routemill {
namespace {

// Sole owner of a file handle, with INVALID_HANDLE_VALUE as its empty state. Assigning from
// another one closes the handle held so far and leaves the other empty.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (valid()) ::CloseHandle(handle_);
  }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = other.Release();
    }
    return *this;
  }
  // Closes the handle; the error code of a failed close, else 0.
  int Close() {
    if (!valid()) return 0;
    // The member is emptied before the result is known, so the destructor never closes the same
    // handle again, even after a failed close.
    const BOOL closed = ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
    return closed ? 0 : static_cast<int>(::GetLastError());
  }
  // Gives the handle up without closing it; the caller must close it from then on.
  HANDLE Release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE handle_;
};

int LastError() { return static_cast<int>(::GetLastError()); }

constexpr int kDiskQuotaExceeded = 1295;  // ERROR_DISK_QUOTA_EXCEEDED

int WriteAll(HANDLE file, std::string_view data) {
  while (!data.empty()) {
    // WriteFile takes a 32-bit count, so large data goes out in pieces of at most 1 GiB: 2.5 GiB
    // takes at least three calls.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, data.data(), chunk, &written, nullptr)) return LastError();
    data.remove_prefix(written);
  }
  return 0;
}

// The temporary files of the writers at work, for RemoveUnfinishedFiles.
struct TUnfinishedFiles {
  std::mutex mutex;
  std::set<std::wstring> names;
  bool removed = false;  // no more are made

  static TUnfinishedFiles& Get() {
    static auto* files = new TUnfinishedFiles;  // never destroyed: used until the very end
    return *files;
  }
};

// A new file in the folder with a name of fixed length that no other file has; its handle is
// opened for writing (or with the access given), shared only for deletion.
HANDLE CreateTemporaryFile(const std::wstring& folder, std::wstring& name,
                           DWORD access = GENERIC_WRITE, DWORD flags = FILE_ATTRIBUTE_NORMAL) {
  static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<std::size_t> letter(0, std::size(kLetters) - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder + L".~rm-";
    for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
    const HANDLE file =
        ::CreateFileW(name.c_str(), access, FILE_SHARE_DELETE, nullptr, CREATE_NEW, flags, nullptr);
    if (file != INVALID_HANDLE_VALUE ||
        (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS)) {
      return file;
    }
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

std::string FullPath(const std::string& path) { return Narrow(FullWidePath(Wide(path))); }

std::string PathKey(const std::string& path) {
  std::wstring full = FullWidePath(Wide(path));
  if (!full.empty()) ::CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
  return Narrow(full);
}

std::string SystemErrorText(int error_code) {
  using enum TFileErrorReason;
  switch (error_code) {
    case ERROR_FILE_NOT_FOUND:
      return FileErrorReasonText(kFileNotFound);
    case ERROR_PATH_NOT_FOUND:
      return FileErrorReasonText(kPathNotFound);
    case ERROR_ACCESS_DENIED:
      return FileErrorReasonText(kAccessDenied);
    case ERROR_WRITE_PROTECT:
      return FileErrorReasonText(kWriteProtected);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return FileErrorReasonText(kDiskFull);
    case ERROR_INVALID_PARAMETER:
      return FileErrorReasonText(kInvalidParameter);
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return FileErrorReasonText(kBadName);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return FileErrorReasonText(kSharingViolation);
    case ERROR_IO_DEVICE:
      return FileErrorReasonText(kDeviceError);
    case kDiskQuotaExceeded:
      return FileErrorReasonText(kQuotaExceeded);
    default: {
      const std::string reason = SystemReason(error_code);
      return reason.empty() ? "Systemfehler " + std::to_string(error_code) : reason;
    }
  }
}

std::string SystemReason(int error_code) {
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(error_code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = length ? Narrow(std::wstring_view(text, length)) : std::string();
  ::LocalFree(text);
  return WithoutFinalFullStop(std::move(reason));
}

TFileBytes ReadFileBytes(const std::string& path) {
  using enum TFileOperation;
  auto fail = [&](int error, TFileOperation operation = kOpen) {
    return FileOpenError(path, operation, error);
  };
  // Others may read the file meanwhile, but not write it.
  FileHandle file(::CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) throw fail(LastError());
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) throw fail(ERROR_INVALID_PARAMETER);
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) throw fail(LastError());

  // One byte more than the size, so that reading up to the end needs no second buffer. The
  // buffer is not zeroed first: the file's bytes fill it.
  const auto allocate = [](std::size_t bytes) {
    return TFileBytes::Buffer(static_cast<char*>(AllocateLargeBuffer(bytes)));
  };
  std::size_t capacity = static_cast<std::size_t>(size.QuadPart) + 1;
  TFileBytes::Buffer data = allocate(capacity);
  std::size_t filled = 0;
  for (;;) {
    if (filled == capacity) {  // the file has grown meanwhile
      TFileBytes::Buffer larger = allocate(capacity * 2);
      std::memcpy(larger.get(), data.get(), filled);
      data = std::move(larger);
      capacity *= 2;
    }
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(capacity - filled, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(file.get(), data.get() + filled, chunk, &got, nullptr))
      throw fail(LastError(), kRead);
    if (got == 0) break;
    filled += got;
  }
  return TFileBytes(std::move(data), filled);
}

std::string ReadWholeFile(const std::string& path) {
  return std::string(ReadFileBytes(path).View());
}

struct TAtomicFileWriter::TState {
  explicit TState(const std::string& named) : path(named) {}
  std::string path;  // as the caller named it, for the errors
  std::wstring target;
  std::wstring temporary;  // empty when the target is written in place
  FileHandle file{INVALID_HANDLE_VALUE};
  DWORD attributes = INVALID_FILE_ATTRIBUTES;
  bool committed = false;

  ~TState() {
    Forget();
    if (committed || temporary.empty()) return;
    file.Close();
    ::SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(temporary.c_str());
  }

  // The temporary file is listed among the unfinished ones while it is written.
  bool Remember() {
    TUnfinishedFiles& files = TUnfinishedFiles::Get();
    const std::lock_guard lock(files.mutex);
    if (files.removed) return false;
    files.names.insert(temporary);
    return true;
  }
  void Forget() {
    if (temporary.empty()) return;
    TUnfinishedFiles& files = TUnfinishedFiles::Get();
    const std::lock_guard lock(files.mutex);
    files.names.erase(temporary);
  }
  // Each step raises EFCreateError for path.
  void Open();
  void Write(std::string_view data) {
    if (const int error = WriteAll(file.get(), data)) Fail(TFileOperation::kWrite, error);
  }
  void Commit();

 private:
  [[noreturn]] void Fail(TFileOperation operation, int error_code) const {
    RaiseCreateError(path, operation, error_code);
  }
};

void TAtomicFileWriter::TState::Open() {
  using enum TFileOperation;
  target = LongForm(FullWidePath(Wide(path)));
  attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    // A folder, a device or a read-only file is never replaced.
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) {
      Fail(kCreate, ERROR_ACCESS_DENIED);
    }
    if (attributes & FILE_ATTRIBUTE_DEVICE) Fail(kCreate, ERROR_INVALID_PARAMETER);
  }
  const std::wstring folder = target.substr(0, target.find_last_of(L"\\/") + 1);
  file = FileHandle(CreateTemporaryFile(folder, temporary));
  if (file.valid()) {
    if (Remember()) return;
    file.Close();  // the program is ending: the file goes at once
    ::DeleteFileW(temporary.c_str());
    temporary.clear();
    Fail(kCreate, ERROR_OPERATION_ABORTED);
  }
  const int not_created = LastError();
  temporary.clear();
  // No file can be created in the folder, but the target may be written: as a plain program
  // does, it is written in place (a failure may leave it cut short).
  if (not_created != ERROR_ACCESS_DENIED || attributes == INVALID_FILE_ATTRIBUTES) {
    Fail(kCreate, not_created);
  }
  file = FileHandle(::CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) Fail(kCreate, LastError());
}

void TAtomicFileWriter::TState::Commit() {
  using enum TFileOperation;
  if (!::FlushFileBuffers(file.get())) Fail(kWrite, LastError());
  if (const int closed = file.Close()) Fail(kWrite, closed);
  if (temporary.empty()) {
    committed = true;
    return;
  }
  // The replacement takes over the attributes of the file it replaces (hidden, for instance).
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      !::SetFileAttributesW(temporary.c_str(), attributes)) {
    Fail(kWrite, LastError());
  }
  // Renaming fails while another program has the target open: then it stays as it was.
  if (!::MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    Fail(kRename, LastError());
  }
  committed = true;
  Forget();
}

void RemoveUnfinishedFiles() {
  TUnfinishedFiles& files = TUnfinishedFiles::Get();
  const std::lock_guard lock(files.mutex);
  files.removed = true;
  // Each goes when its handle is closed, at the latest when the program ends.
  for (const std::wstring& name : files.names) ::DeleteFileW(name.c_str());
  files.names.clear();
}

TAtomicFileWriter::TAtomicFileWriter(const std::string& path)
    : state_(std::make_unique<TState>(path)) {
  state_->Open();
}

// Defaulted here, where TState is complete, since deleting it through the unique_ptr needs its
// full definition.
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
  // Others may read the file meanwhile, but not write it.
  FileHandle file(::CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  using enum TFileOperation;
  if (!file.valid()) throw FileOpenError(path, kOpen, LastError());
  if (::GetFileType(file.get()) != FILE_TYPE_DISK)
    throw FileOpenError(path, kOpen, ERROR_INVALID_PARAMETER);
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) throw FileOpenError(path, kOpen, LastError());
  size_ = static_cast<std::uint64_t>(size.QuadPart);
  handle_ = reinterpret_cast<std::intptr_t>(file.Release());
}

TFileReader::~TFileReader() { ::CloseHandle(reinterpret_cast<HANDLE>(handle_)); }

std::size_t TFileReader::Read(char* buffer, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - filled, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(reinterpret_cast<HANDLE>(handle_), buffer + filled, chunk, &got, nullptr))
      throw FileOpenError(path_, TFileOperation::kRead, LastError());
    if (got == 0) break;
    filled += got;
  }
  return filled;
}

bool RegularFileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

bool FolderTakesNewFiles(const std::string& path) {
  std::wstring folder = WidePath(path);
  const DWORD attributes = ::GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
  // Access lists decide, and only the system reads them right: a file is made and removed again.
  std::wstring probe_name;
  FileHandle probe(CreateTemporaryFile(folder, probe_name));
  if (!probe.valid()) return false;
  probe.Close();
  ::DeleteFileW(probe_name.c_str());
  return true;
}

namespace {

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The full path without separators at its end; the folders above are made first when missing.
int MakeWideDirectories(const std::wstring& path) {
  // Tries the deepest folder first and climbs only when the one above is missing. With just `C:\a`
  // present, `C:\a\b\c` fails with ERROR_PATH_NOT_FOUND, the recursive call makes `C:\a\b`, and
  // the last line then makes `c`.
  if (::CreateDirectoryW(path.c_str(), nullptr)) return 0;
  const int error = LastError();
  // The name may also belong to a file, which is an error; only an existing folder counts as
  // success.
  if (error == ERROR_ALREADY_EXISTS) return IsFolder(path) ? 0 : error;
  const std::size_t last = path.find_last_of(L"\\/");
  if (error != ERROR_PATH_NOT_FOUND || last == std::wstring::npos) return error;
  const int above = MakeWideDirectories(path.substr(0, last));
  if (above != 0) return above;
  return ::CreateDirectoryW(path.c_str(), nullptr) ? 0 : LastError();
}

}  // namespace

void MakeDirectories(const std::string& directory) {
  std::wstring path = LongForm(FullWidePath(Wide(directory)));
  while (path.size() > 1 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
  if (const int error = MakeWideDirectories(path))
    RaiseCreateError(directory, TFileOperation::kMakeFolder, error);
}

namespace {

// The volume and the file's number on it: what makes a file the same under every name.
std::optional<std::pair<DWORD, ULONGLONG>> FileIdentity(const std::string& path) {
  FileHandle file(::CreateFileW(WidePath(path).c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
  return std::pair{info.dwVolumeSerialNumber,
                   (ULONGLONG{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

}  // namespace

bool IsSameFile(const std::string& a, const std::string& b) {
  const auto first = FileIdentity(a);
  // Two files that cannot be opened both give nullopt, which would compare equal; testing first
  // makes the answer false.
  return first && first == FileIdentity(b);
}

}  // namespace routemill
