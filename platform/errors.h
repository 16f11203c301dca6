#pragma once
// The errors that abandon a command. The core raises them and never catches them; the window
// catches them in one place and shows the message in an error box.
#include <stdexcept>
#include <string>
#include <utility>

namespace routemill {

// Base of every error raised below the program's own logic.
class EPlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a file operation was doing when it failed.
enum class TFileOperation {
  kOpen,        // opening a file to read it
  kRead,        // reading a file open for reading
  kCreate,      // creating a file, or opening one to write it
  kWrite,       // writing a file's bytes or flushing them to disk
  kRename,      // giving a finished file the name of the one it replaces
  kMakeFolder,  // making a folder
  kWriteScratch,  // writing an unnamed temporary file in the folder Path names
};

// What a failed file operation knows of itself, for each program to word its own way.
struct TFileFailure {
  TFileOperation Operation = TFileOperation::kOpen;
  std::string Path;      // as the program named it; empty for a temporary file without a name
  std::string FullPath;  // Path made absolute, as the window's message names it
  int ErrorCode = 0;     // the system's (errno, GetLastError()); 0 when Reason says why
  std::string Reason;    // the reason a library gave where the system gave none
};

// A file operation failed. The message is the window's wording (German, in the system's code
// page); the failure tells what happened and to which file, for other wordings.
class EFileError : public EPlatformError {
 public:
  explicit EFileError(const std::string& message, TFileFailure failure = {})
      : EPlatformError(message), failure_(std::move(failure)) {}
  // All empty and 0 for an error that says nothing beyond its message.
  const TFileFailure& Failure() const { return failure_; }

 private:
  TFileFailure failure_;
};

// A file cannot be opened or read (kOpen, kRead).
class EFOpenError : public EFileError {
 public:
  using EFileError::EFileError;
};

// A file cannot be created, written or put in place, or a folder cannot be made.
class EFCreateError : public EFileError {
 public:
  using EFileError::EFileError;
};

// The settings file cannot be written.
class EIniFileException : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// A regular expression cannot be compiled or its matching went beyond the allowed work.
class ERegExpr : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// A registry operation failed.
class ERegistryException : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

}  // namespace routemill
