#pragma once
// Whole-file reading and atomic file replacement.
//
// Errors: every failure raises an exception derived from EFileError (platform/errors.h), which
// carries what happened (TFileOperation), the system's error code and the path: EFOpenError for
// opening and reading, EFCreateError for creating, writing, renaming and making folders. Its
// message is the window's text, in German as the system gives its reasons (SystemErrorText);
// other programs word the failure themselves (SystemReason gives the system's own text). Only
// the questions answered yes or no (RegularFileExists, FolderTakesNewFiles, IsSameFile) return
// booleans; they raise nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/errors.h"
#include "platform/large_pages.h"

namespace routemill {

// The path made absolute against the current directory, without "." and ".." parts (taken as
// words: no links resolved).
std::string FullPath(const std::string& path);

// A key that two spellings of the same path share: the full path, and on Windows, whose file
// systems ignore letter case, in upper case.
std::string PathKey(const std::string& path);

// The reason for an error code as the window gives it: the German text of the system for the
// common codes (platform/file_errors.h), else the system's own; in the system's code page,
// without a final full stop.
std::string SystemErrorText(int error_code);

// The system's own text for an error code, in the user's language (on POSIX systems that of the
// locale's LC_MESSAGES, which the program sets), in the code page, without a final full stop;
// empty when the system has none.
std::string SystemReason(int error_code);

// The bytes of a whole file in one buffer that is never copied.
class TFileBytes {
 public:
  struct Release {
    void operator()(char* data) const noexcept { FreeLargeBuffer(data); }
  };
  using Buffer = std::unique_ptr<char, Release>;

  TFileBytes() = default;
  TFileBytes(Buffer data, std::size_t size) : data_(std::move(data)), size_(size) {}
  std::string_view View() const { return {data_.get(), size_}; }

 private:
  Buffer data_;
  std::size_t size_ = 0;
};

// A file open for reading from its start, a block at a time. Other programs may read it
// meanwhile. Opening and reading raise EFOpenError (kOpen, kRead) as ReadWholeFile does.
class TFileReader {
 public:
  explicit TFileReader(const std::string& path);
  ~TFileReader();
  TFileReader(const TFileReader&) = delete;
  TFileReader& operator=(const TFileReader&) = delete;

  // Fills buffer with the next bytes of the file; fewer than size only at its end, 0 after it.
  std::size_t Read(char* buffer, std::size_t size);
  // The size the file had when it was opened.
  std::uint64_t SizeWhenOpened() const { return size_; }

 private:
  std::string path_;
  std::intptr_t handle_;
  std::uint64_t size_ = 0;
};

// A file written piece by piece that replaces the file at path only at Commit, by the rules of
// WriteFileAtomically: until then, and if Commit is never called, the target stays as it was and
// no temporary file is left (only where the target is written in place, a failure may leave it
// short). Each step raises EFCreateError naming the path (kCreate, kWrite, kRename).
class TAtomicFileWriter {
 public:
  explicit TAtomicFileWriter(const std::string& path);
  ~TAtomicFileWriter();
  TAtomicFileWriter(const TAtomicFileWriter&) = delete;
  TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

  void Write(std::string_view data);
  // Flushes the file to disk and puts it in the target's place.
  void Commit();

 private:
  struct TState;
  friend void WriteFileAtomically(const std::string& path, std::string_view data);
  std::unique_ptr<TState> state_;
};

// Reads every byte of the file, like ReadWholeFile, into a buffer that is not zeroed first.
TFileBytes ReadFileBytes(const std::string& path);

// Reads every byte of the file. Other programs may read it meanwhile. Raises EFOpenError (kOpen,
// kRead): Datei "<full path>" kann nicht geöffnet werden. <reason>
std::string ReadWholeFile(const std::string& path);

// Writes data to a temporary file in the target's folder (an unnamed one where the file system
// has them, named only once complete), flushes it to disk and renames it over the target. On a
// failure it raises EFCreateError (kCreate, kWrite, kRename; the window's text as RaiseCreateError
// gives it); then the target is exactly as it was and no temporary file is left. An existing
// target's permission bits are kept. A link at path is followed (the file it names is replaced)
// only when it belongs to the user or to the owner of its folder, else the error is EACCES:
// another user's link in a shared folder is not followed. When no file can be created in the
// folder for lack of access, an existing target the user may write is written in place
// (truncated, written and flushed); a failure then may leave it short.
void WriteFileAtomically(const std::string& path, std::string_view data);

#ifdef _WIN32
// For a program ended at once (Ctrl+C, its console closed): removes the temporary file of every
// TAtomicFileWriter not yet committed, whose commit then fails, and makes any later writer fail
// with ERROR_OPERATION_ABORTED, so that no temporary file and no partial output is left. Safe
// from any thread.
void RemoveUnfinishedFiles();
#endif

#ifndef _WIN32
// For tests: the file layer's ways of writing. Where the file system has unnamed files, a new file
// is written without a name and named only once complete; else (or when unnamed_files is false)
// it is written under a temporary name. before_naming, when set, is called once the data is
// written and flushed, before the file gets its name.
struct TFileWriteSeams {
  bool unnamed_files = true;
  void (*before_naming)() = nullptr;
};
extern TFileWriteSeams g_file_write_seams;
#endif

// Raises the file-create error for path, what was done and the system's error code:
// Datei "<full path>" kann nicht erstellt werden. <reason>
[[noreturn]] void RaiseCreateError(const std::string& path, TFileOperation operation,
                                   int error_code);
// The same with the reason a library gave, where the system gave none.
[[noreturn]] void RaiseCreateErrorWithReason(const std::string& path, TFileOperation operation,
                                             const std::string& reason);

// True when a regular file (not a directory, device or pipe) exists at path.
bool RegularFileExists(const std::string& path);

// True when path is a folder in which this user may create files.
bool FolderTakesNewFiles(const std::string& path);

// Makes the folder and any missing folder above it. Raises EFCreateError (kMakeFolder) naming the
// folder asked for, or on POSIX systems the one on the way that cannot be made.
void MakeDirectories(const std::string& directory);

// True when both paths name the same existing file (also through links or other spellings).
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace routemill
