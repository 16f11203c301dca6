/*
 * Sends a document's bytes either to a file writer or to stdout, chosen once from the path in the
 * constructor.
 */
#include "convert/document_output.h"

#include <cerrno>
#include <cstdio>

namespace routemill {

TDocumentFile::TDocumentFile(const std::string& path) : path_(path) {
  if (!IsStandardOutputPath(path)) file_.emplace(path);
}

void TDocumentFile::Write(std::string_view bytes) {
  if (file_) return file_->Write(bytes);
  // Cleared so that an older error is not reported; EIO serves when the failed call sets none.
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
    RaiseCreateError(path_, TFileOperation::kWrite, errno != 0 ? errno : EIO);
}

void TDocumentFile::Commit() {
  if (file_) return file_->Commit();
  errno = 0;
  if (std::fflush(stdout) != 0)
    RaiseCreateError(path_, TFileOperation::kWrite, errno != 0 ? errno : EIO);
}

}  // namespace routemill
