/*
 * Keeps bytes in an unnamed file on disk until they are handed to a document or to another reader.
 * position_ and size_ mirror the file, so they change only after the write or seek succeeded.
 * size_ alone bounds what is read back, and each failure ends in RaiseScratchError, which names
 * the folder.
 */
#include "extras/scratch_file.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include "extras/scratch_folder.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/file_io.h"

namespace routemill {
TScratchFile::TScratchFile() : folder_(ScratchFolder()), file_(OpenUnnamedFile(folder_)) {
  if (!file_) RaiseScratchError(LastScratchError());
}

void TScratchFile::RaiseScratchError(int error_code) const {
  throw EFCreateError(Utf8ToAnsi("Temporäre Datei im Ordner \"") + folder_ +
                      Utf8ToAnsi("\" kann nicht geschrieben werden. ") +
                          SystemErrorText(error_code),
                      {TFileOperation::kWriteScratch, folder_, folder_, error_code, {}});
}

void TScratchFile::Write(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
    RaiseScratchError(LastScratchError());
  position_ += bytes.size();
  size_ = std::max(size_, position_);
}

void TScratchFile::SeekTo(std::uint64_t position) {
  // The limit keeps the file free of holes, so every byte below size_ is one that was written.
  position = std::min(position, size_);
  if (SeekFromStart(file_.get(), position) != 0) RaiseScratchError(LastScratchError());
  position_ = position;
}

void TScratchFile::CopyTo(TDocumentOutput& out) {
  // Flushing first reports a failed write of buffered bytes before any of them is read back.
  if (std::fflush(file_.get()) != 0) RaiseScratchError(LastScratchError());
  Rewind();
  std::string block(std::size_t{1} << 16, '\0');
  // Reads blocks of at most 64 KiB: 150000 bytes go out as 65536, 65536 and 18928.
  for (std::uint64_t left = size_; left > 0;) {
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
    const std::size_t got = std::fread(block.data(), 1, wanted, file_.get());
    // An end of file sets no system error code, so a file shorter than size_ gets ShortReadError
    // instead.
    if (got == 0) RaiseScratchError(std::ferror(file_.get()) ? LastScratchError() : ShortReadError());
    out.Write(std::string_view(block.data(), got));
    left -= got;
  }
  Clear();
}

void TScratchFile::Clear() {
  Rewind();
  // The old bytes stay in the file, so readers must stop at size_.
  size_ = 0;
}

std::FILE* TScratchFile::Release() {
  if (std::fflush(file_.get()) != 0) RaiseScratchError(LastScratchError());
  Rewind();
  // file_ is null from here on, so no method that uses the file may follow; Size() still holds.
  return file_.release();
}

void TScratchFile::Rewind() {
  if (SeekFromStart(file_.get(), 0) != 0) RaiseScratchError(LastScratchError());
  position_ = 0;
}

}  // namespace routemill
