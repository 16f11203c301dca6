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

// A file operation failed. The message names the file by its full path, which the error carries
// too, so that a program can show the path its own way (FileMessage).
class EFileError : public EPlatformError {
 public:
  explicit EFileError(const std::string& message, std::string full_path = {})
      : EPlatformError(message), full_path_(std::move(full_path)) {}
  // Empty for an error that names no file.
  const std::string& FullPath() const { return full_path_; }
  // The message with the path in it as show gives it.
  template <typename Show>
  std::string FileMessage(Show show) const {
    std::string message = what();
    const std::size_t at = full_path_.empty() ? std::string::npos : message.find(full_path_);
    if (at != std::string::npos) message.replace(at, full_path_.size(), show(full_path_));
    return message;
  }

 private:
  std::string full_path_;
};

// A file cannot be opened for reading.
class EFOpenError : public EFileError {
 public:
  using EFileError::EFileError;
};

// A file cannot be created.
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
