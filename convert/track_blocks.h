#pragma once
// Cutting the text of a track file into blocks of whole lines at fixed places of the file, so that
// each block can be read, split and matched on its own, side by side with the others.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "convert/track_record_matcher.h"
#include "platform/positional_file.h"

namespace routemill {

// Whole lines of a track's text; the very last line of the text may end without a line break.
// After the text come bytes 0 that MatchTrackRecordAt may read.
struct TTrackBlock {
  std::unique_ptr<char[]> Bytes;
  std::size_t Begin = 0;
  std::size_t End = 0;
  std::string_view Text() const { return {Bytes.get() + Begin, End - Begin}; }
};

// What reading a block found.
struct TTrackBlockRead {
  bool Last = false;          // the text ends in the block: no block after it holds a line
  std::uint64_t FileEnd = 0;  // the offset in the file up to which the block's bytes were read
};

// Reads the blocks of a track file: block n holds the lines that start in the bytes
// [n * block_bytes, (n + 1) * block_bytes) of the file, the line that crosses the block's end
// included. Together the blocks give the lines as SplitTrackLines gives them for the whole text:
// the first byte 0 ends the text, and a CR LF pair across a block edge stays one line break. Of a
// line longer than kRecordDecidingBytes that ends after its block, only that many bytes and more
// are kept, with a line break: no match depends on more, so memory stays bounded whatever the
// lines.
class TTrackBlockReader {
 public:
  TTrackBlockReader(TPositionalReader& file, std::size_t block_bytes);

  // Bytes a block's buffer must hold.
  std::size_t Capacity() const { return ReadBytes() + 1 + kRecordReadBytes; }

  // Fills block (its Bytes holding Capacity()) with the lines of block number index. May be
  // called from several threads at once, each with its own block. Raises EFOpenError when the
  // file cannot be read.
  TTrackBlockRead Fill(std::uint64_t index, TTrackBlock& block) const;

 private:
  // The byte before the block, the block's own bytes and enough after them for the first
  // kRecordDecidingBytes of its last line and its line break.
  std::size_t ReadBytes() const { return 1 + block_bytes_ + kRecordDecidingBytes + 1; }
  // The part of text (the bytes read, up to the end of the text) that holds the lines starting
  // in [own_begin, own_end); may need a line break after it (for a line cut short).
  struct TLines {
    std::size_t Begin = 0, End = 0;
    bool AddBreak = false;
  };
  static TLines OwnLines(std::string_view text, std::size_t own_begin, std::size_t own_end,
                         bool text_ends);

  TPositionalReader& file_;
  std::size_t block_bytes_;
};

}  // namespace routemill
