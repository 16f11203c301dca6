/*
 * Words failed file operations in German and packs them into exceptions that also carry the plain
 * facts. FailureOf gathers path, full path, error code and reason; the message is then built from
 * that record, which moves into the exception. Open errors are returned for the caller to throw,
 * while both public create functions end in the local RaiseCreateError, which throws.
 */
#include "platform/file_errors.h"

#include <cerrno>
#include <utility>

#include "platform/codepage.h"
#include "platform/file_io.h"

namespace routemill {

// Literals with umlauts go through Utf8ToAnsi; the pure ASCII ones need no conversion. A value
// outside the enumeration gives an empty text.
std::string FileErrorReasonText(TFileErrorReason reason) {
  switch (reason) {
    case TFileErrorReason::kFileNotFound:
      return "Das System kann die angegebene Datei nicht finden";
    case TFileErrorReason::kPathNotFound:
      return "Das System kann den angegebenen Pfad nicht finden";
    case TFileErrorReason::kAccessDenied:
      return "Zugriff verweigert";
    case TFileErrorReason::kWriteProtected:
      return Utf8ToAnsi("Das Medium ist schreibgeschützt");
    case TFileErrorReason::kDiskFull:
      return Utf8ToAnsi("Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden");
    case TFileErrorReason::kInvalidParameter:
      return "Falscher Parameter";
    case TFileErrorReason::kIsDirectory:
      return "Der Pfad ist ein Verzeichnis";
    case TFileErrorReason::kBadName:
      return Utf8ToAnsi(
          "Die Syntax für den Dateinamen, Verzeichnisnamen oder die Datenträgerbezeichnung ist "
          "falsch");
    case TFileErrorReason::kSharingViolation:
      return "Der Prozess kann nicht auf die Datei zugreifen, da sie von einem anderen Prozess "
             "verwendet wird";
    case TFileErrorReason::kDeviceError:
      return Utf8ToAnsi("E/A-Gerätefehler");
    case TFileErrorReason::kQuotaExceeded:
      return Utf8ToAnsi("Das Kontingent des Datenträgers ist überschritten");
  }
  return {};
}

std::string WithoutFinalFullStop(std::string text) {
  // The cast keeps bytes from 0x80 up, such as umlauts, from counting as negative and being cut as
  // blanks. "verweigert.\r\n" becomes "verweigert"; a text of nothing but stops and blanks becomes
  // empty.
  while (!text.empty() && (text.back() == '.' || static_cast<unsigned char>(text.back()) <= ' '))
    text.pop_back();
  return text;
}

namespace {

TFileFailure FailureOf(const std::string& path, TFileOperation operation, int error_code,
                       std::string reason = {}) {
  return {operation, path, FullPath(path), error_code, std::move(reason)};
}

[[noreturn]] void RaiseCreateError(TFileFailure failure, const std::string& reason) {
  // Built before the throw, because the move empties the failure whose FullPath it reads.
  const std::string message =
      "Datei \"" + failure.FullPath + "\" kann nicht erstellt werden. " + reason;
  throw EFCreateError(message, std::move(failure));
}

}  // namespace

EFOpenError FileOpenError(const std::string& path, TFileOperation operation, int error_code) {
  TFileFailure failure = FailureOf(path, operation, error_code);
  const std::string message = "Datei \"" + failure.FullPath +
                              Utf8ToAnsi("\" kann nicht geöffnet werden. ") +
                              SystemErrorText(error_code);
  return EFOpenError(message, std::move(failure));
}

void RaiseCreateError(const std::string& path, TFileOperation operation, int error_code) {
  // Only the wording uses this copy: for ENOENT the message gives the reason of ENOTDIR, while the
  // failure still records ENOENT.
  int shown_code = error_code;
#ifndef _WIN32
  // Creating a file finds no file only when a folder on the way is missing: the window's reason
  // names the path, as Windows does.
  if (shown_code == ENOENT) shown_code = ENOTDIR;
#endif
  RaiseCreateError(FailureOf(path, operation, error_code), SystemErrorText(shown_code));
}

void RaiseCreateErrorWithReason(const std::string& path, TFileOperation operation,
                                const std::string& reason) {
  // Code 0 tells readers of the failure to look at Reason instead; the same text also ends the
  // message.
  RaiseCreateError(FailureOf(path, operation, 0, reason), reason);
}

}  // namespace routemill
