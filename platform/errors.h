#pragma once
// The errors that abandon a command. The core raises them and never catches them; the window
// catches them in one place and shows the message in an error box.
#include <stdexcept>
#include <string>

namespace routemill {

// Base of every error raised below the program's own logic.
class EPlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file cannot be opened for reading.
class EFOpenError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// A file cannot be created.
class EFCreateError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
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
