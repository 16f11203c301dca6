#pragma once
// The texts of file errors, shared by the systems' file layers: the reasons the system gives,
// in German, and the messages of the open and create errors built from them.
#include <string>

#include "platform/errors.h"

namespace routemill {

// The reasons a file operation fails for that have a text of their own; each system maps its
// error codes onto them.
enum class TFileErrorReason {
  kFileNotFound,
  kPathNotFound,
  kAccessDenied,
  kWriteProtected,
  kDiskFull,
  kInvalidParameter,
  kIsDirectory,
  kBadName,
  kSharingViolation,
  kDeviceError,
  kQuotaExceeded,
};

// The reason's text in the system's code page, without a final full stop.
std::string FileErrorReasonText(TFileErrorReason reason);

// A text the system gives for an error without the blanks, line breaks and full stops at its end.
std::string WithoutFinalFullStop(std::string text);

// The error of a file that cannot be opened or read (kOpen, kRead) with the system's code:
// Datei "<full path>" kann nicht geöffnet werden. <reason>
EFOpenError FileOpenError(const std::string& path, TFileOperation operation, int error_code);

}  // namespace routemill
