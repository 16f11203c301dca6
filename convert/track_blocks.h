#pragma once
// Cutting the text of a track file into blocks of whole lines, so that each block can be split and
// matched on its own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "convert/track_record_matcher.h"
#include "platform/file_io.h"

namespace routemill {

// Whole lines of a track's text; the very last line of the text may end without a line break.
// After the text come bytes 0 that MatchTrackRecordAt may read.
struct TTrackBlock {
  std::unique_ptr<char[]> Bytes;
  std::size_t Begin = 0;
  std::size_t End = 0;
  std::string_view Text() const { return {Bytes.get() + Begin, End - Begin}; }
};

// Reads a track file block by block. The lines come out as SplitTrackLines gives them for the
// whole text: the first byte 0 ends the text, and a CR LF pair split between two reads stays one
// line break. Of a line longer than kRecordDecidingBytes only that many bytes are kept (and its
// break): no match depends on more, so memory stays bounded whatever the lines.
class TTrackBlockReader {
 public:
  TTrackBlockReader(TFileReader& file, std::size_t block_bytes);

  // Bytes a block's buffer must hold.
  std::size_t Capacity() const {
    return kRecordDecidingBytes + block_bytes_ + kRecordReadBytes;
  }

  // Fills block (its Bytes holding Capacity()) with the next lines; false once the text has
  // ended and no line is left. Raises EFOpenError when the file cannot be read.
  bool Fill(TTrackBlock& block);

  // The bytes read from the file so far.
  std::uint64_t FileBytesRead() const { return file_bytes_read_; }

 private:
  bool FillLines(TTrackBlock& block);
  // Reads the next bytes after the carried start of a line; their count, and whether the text
  // ends with them.
  std::size_t ReadMore(char* bytes, bool& at_end);
  // Keeps the start of the unfinished line [from, to) for the next block.
  void Carry(const char* from, const char* to);

  TFileReader& file_;
  std::size_t block_bytes_;
  char carry_[kRecordDecidingBytes];
  std::size_t carry_size_ = 0;
  bool skipping_ = false;  // the rest of the carried line is dropped up to its line break
  bool after_cr_ = false;  // an LF at the start of the next bytes is part of a CR LF pair
  bool ended_ = false;
  std::uint64_t file_bytes_read_ = 0;
};

}  // namespace routemill
