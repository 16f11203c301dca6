/*
 * Reads a track in fixed-size pieces and cuts each after its last line break, so that a block
 * holds whole lines. The unfinished line behind the cut is carried to the front of the next block.
 * Flags kept between calls handle an overlong line and a CR LF pair that falls across two reads.
 */
#include "convert/track_blocks.h"

#include <algorithm>
#include <cstring>

#include "convert/line_breaks.h"

namespace routemill {
namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

TTrackBlockReader::TTrackBlockReader(TFileReader& file, std::size_t block_bytes)
    : file_(file), block_bytes_(block_bytes) {}

std::size_t TTrackBlockReader::ReadMore(char* bytes, bool& at_end) {
  for (;;) {
    std::size_t got = file_.Read(bytes, block_bytes_);
    file_bytes_read_ += got;
    // A read shorter than asked for is taken as the end of the file.
    at_end = got < block_bytes_;
    if (const void* zero = std::memchr(bytes, '\0', got)) {  // a byte 0 ends the text
      got = static_cast<std::size_t>(static_cast<const char*>(zero) - bytes);
      at_end = true;
    }
    if (!skipping_) return got;
    const std::size_t line_end = FindLineBreak({bytes, got}, 0);
    if (line_end < got) {
      skipping_ = false;
      // The break itself is kept and moved to the front, so that it ends the shortened line
      // already carried.
      std::memmove(bytes, bytes + line_end, got - line_end);
      return got - line_end;
    }
    if (at_end) return 0;  // the long line is the last one
  }
}

void TTrackBlockReader::Carry(const char* from, const char* to) {
  const std::size_t size = static_cast<std::size_t>(to - from);
  carry_size_ = std::min(size, kRecordDecidingBytes);
  // The rest of a line too long to carry is dropped by the next ReadMore, across several reads if
  // need be.
  skipping_ = size > kRecordDecidingBytes;
  std::memcpy(carry_, from, carry_size_);
}

bool TTrackBlockReader::Fill(TTrackBlock& block) {
  const bool filled = FillLines(block);
  // Runs after Carry has saved the unfinished line, since these zeros may overwrite it.
  std::memset(block.Bytes.get() + block.End, 0, kRecordReadBytes);
  return filled;
}

bool TTrackBlockReader::FillLines(TTrackBlock& block) {
  char* const bytes = block.Bytes.get();
  block.Begin = block.End = 0;
  while (!ended_) {
    std::memcpy(bytes, carry_, carry_size_);
    bool at_end = false;
    const std::size_t got = ReadMore(bytes + carry_size_, at_end);
    std::size_t begin = 0;
    // The previous block ended in CR, so this LF completes that break and must not produce an
    // empty line.
    if (after_cr_ && carry_size_ == 0 && got > 0 && bytes[0] == '\n') begin = 1;
    if (got > 0) after_cr_ = false;
    const std::size_t total = carry_size_ + got;
    // The last line needs no break, so everything left goes out as the final block.
    if (at_end) {
      ended_ = true;
      carry_size_ = 0;
      block.Begin = begin;
      block.End = total;
      return total > begin;
    }
    std::size_t cut = total;
    while (cut > begin && !IsLineBreak(bytes[cut - 1])) --cut;
    if (cut == begin) {  // no line ends in these bytes: read on
      Carry(bytes + begin, bytes + total);
      continue;
    }
    // Only a CR as the very last byte read leaves open whether an LF follows.
    after_cr_ = bytes[cut - 1] == '\r' && cut == total;
    Carry(bytes + cut, bytes + total);
    block.Begin = begin;
    block.End = cut;
    return true;
  }
  return false;
}

}  // namespace routemill
