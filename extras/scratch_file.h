#pragma once
// Bytes that must wait while a document is written, kept on disk so that memory stays the same
// whatever the track's size.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "convert/document_output.h"

namespace routemill {

// An unnamed temporary file in ScratchFolder() (extras/scratch_folder.h), written and then read
// back from its start. The system removes it when it is closed, also when the program is killed.
// Raises EFCreateError naming the folder when it cannot be made, written or read.
class TScratchFile {
 public:
  TScratchFile();

  // Writes at the position, which moves on behind the bytes.
  void Write(std::string_view bytes);
  // Moves the position for the next Write, at most to the end of what was written.
  void SeekTo(std::uint64_t position);
  std::uint64_t Position() const { return position_; }
  // The bytes written since the last Clear, up to the farthest position written.
  std::uint64_t Size() const { return size_; }

  // Hands those bytes to out in order, then clears.
  void CopyTo(TDocumentOutput& out);
  // Forgets the bytes written: the next Write goes to the file's start.
  void Clear();
  // The open file, at its start, for a reader that takes it over, reads Size() bytes and closes
  // it.
  std::FILE* Release();

 private:
  struct Close {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
  };
  void Rewind();
  [[noreturn]] void RaiseScratchError(int error_code) const;

  std::string folder_;
  std::unique_ptr<std::FILE, Close> file_;
  std::uint64_t position_ = 0;
  std::uint64_t size_ = 0;
};

}  // namespace routemill
