#include "convert/track_blocks.h"

#include <algorithm>
#include <cstring>

#include "convert/line_breaks.h"

namespace routemill {
namespace {

// Whether a line starts at position, text[position - 1] being a byte of the text: after an LF,
// and after a CR that no LF follows.
bool LineStartsAt(std::string_view text, std::size_t position) {
  const char before = text[position - 1];
  if (before == '\n') return true;
  return before == '\r' && (position == text.size() || text[position] != '\n');
}

// The first position at or after position (> 0) where a line starts, or text.size().
std::size_t NextLineStart(std::string_view text, std::size_t position) {
  if (position >= text.size() || LineStartsAt(text, position)) return position;
  return AfterLineBreak(text, FindLineBreak(text, position));
}

}  // namespace

TTrackBlockReader::TTrackBlockReader(TPositionalReader& file, std::size_t block_bytes)
    : file_(file), block_bytes_(block_bytes) {}

TTrackBlockReader::TLines TTrackBlockReader::OwnLines(std::string_view text, std::size_t own_begin,
                                                      std::size_t own_end, bool text_ends) {
  TLines lines;
  lines.Begin = own_begin == 0 ? 0 : NextLineStart(text, own_begin);
  if (lines.Begin >= std::min(own_end, text.size())) return {};
  if (own_end >= text.size()) {  // the text ends in the block
    lines.End = text.size();
    return lines;
  }
  lines.End = NextLineStart(text, own_end);
  // The last line goes on after the bytes read: its start decides, with a break of its own.
  lines.AddBreak =
      lines.End == text.size() && !text_ends && !(text.back() == '\r' || text.back() == '\n');
  return lines;
}

TTrackBlockRead TTrackBlockReader::Fill(std::uint64_t index, TTrackBlock& block) const {
  char* const bytes = block.Bytes.get();
  const std::uint64_t own_start = index * block_bytes_;
  const std::size_t before = index == 0 ? 0 : 1;  // tells whether a line starts at own_start
  const std::size_t wanted = ReadBytes() - 1 + before;
  const std::size_t got = file_.ReadAt(own_start - before, bytes, wanted);
  const std::size_t own_end = before + block_bytes_;
  std::size_t text_end = got;
  if (const void* zero = std::memchr(bytes, '\0', got))  // a byte 0 ends the text
    text_end = static_cast<std::size_t>(static_cast<const char*>(zero) - bytes);
  const TLines lines = OwnLines({bytes, text_end}, before, own_end, text_end < got || got < wanted);
  block.Begin = lines.Begin;
  block.End = lines.End;
  if (lines.AddBreak) bytes[block.End++] = '\n';
  std::memset(bytes + block.End, 0, kRecordReadBytes);
  TTrackBlockRead read;
  read.Last = text_end < own_end;
  read.FileEnd = own_start + std::min(block_bytes_, got - std::min(got, before));
  return read;
}

}  // namespace routemill
