#include "platform/file_errors.h"

#include <cerrno>

#include "platform/codepage.h"
#include "platform/file_io.h"

namespace routemill {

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
  while (!text.empty() && (text.back() == '.' || static_cast<unsigned char>(text.back()) <= ' '))
    text.pop_back();
  return text;
}

EFOpenError FileOpenError(const std::string& path, int error_code) {
  const std::string full_path = FullPath(path);
  return EFOpenError("Datei \"" + full_path + Utf8ToAnsi("\" kann nicht geöffnet werden. ") +
                         SystemErrorText(error_code),
                     full_path);
}

void RaiseCreateError(const std::string& path, int error_code) {
#ifndef _WIN32
  // Creating a file finds no file only when a folder on the way is missing: the reason names the
  // path, as Windows does.
  if (error_code == ENOENT) error_code = ENOTDIR;
#endif
  const std::string full_path = FullPath(path);
  throw EFCreateError(
      "Datei \"" + full_path + "\" kann nicht erstellt werden. " + SystemErrorText(error_code),
      full_path);
}

}  // namespace routemill
