/*
 * Loads a track file, cuts it into line views and reduces these to the points worth keeping. Each
 * line goes through the matcher and then through a single selector, which remembers the previous
 * position, so the lines must come in file order. Nothing is copied out of the buffer on the way,
 * so it has to outlive both the lines and the points.
 */
#include "convert/track_reader.h"

#include <algorithm>
#include <cstring>

#include "convert/line_breaks.h"
#include "convert/track_record_matcher.h"
#include "convert/track_selection.h"
#include "platform/file_io.h"
#include "platform/large_pages.h"

namespace routemill {
namespace {

// Counted in blocks with a byte-sized count, which the compiler turns into wide compares.
std::size_t CountOf(std::string_view text, char c) {
  std::size_t total = 0;
  while (!text.empty()) {
    // At most 255 matches fit the byte-sized count; a block of 256 equal characters would wrap it
    // to 0.
    const std::size_t block = std::min<std::size_t>(text.size(), 255);
    unsigned char count = 0;
    for (std::size_t i = 0; i < block; ++i) count += text[i] == c ? 1 : 0;
    total += count;
    text.remove_prefix(block);
  }
  return total;
}

std::string_view UpToFirstZeroByte(std::string_view text) {
  const void* zero = std::memchr(text.data(), '\0', text.size());
  if (zero == nullptr) return text;
  return text.substr(0, static_cast<std::size_t>(static_cast<const char*>(zero) - text.data()));
}

}  // namespace

TTrackLineList SplitTrackLines(std::string_view text) {
  text = UpToFirstZeroByte(text);
  TTrackLineList lines;
  if (text.empty()) return lines;
  // One more than the LFs covers a last line without a break. Lines ended by a CR alone aren't
  // counted, so the list may still grow for them.
  lines.reserve(CountOf(text, '\n') + 1);

  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t end = FindLineBreak(text, position);
    lines.push_back(text.substr(position, end - position));
    position = AfterLineBreak(text, end);
  }
  return lines;
}

TTrackLines ReadTrackLines(const std::string& path) {
  TTrackLines result;
  result.Buffer = ReadFileBytes(path);
  // The split runs on the buffer in its final place in result, since the lines point into it.
  result.Lines = SplitTrackLines(result.Buffer.View());
  return result;
}

TTrackPoints SelectTrackPoints(const TTrackLineList& lines, THeightMode mode,
                               TTrackLineCounts* counts) {
  TTrackPoints points;
  // Each line yields at most one point, so this capacity is enough.
  points.reserve(lines.size());
  TTrackLineCounts counted;
  TTrackPointSelector selector(mode);
  TTrackRecordGroups groups;
  TTrackPoint point;
  for (const std::string_view line : lines) {
    ++counted.Lines;
    MatchTrackRecord(line, groups);  // a line that does not match leaves every group empty
    const TTrackPointSelector::TOutcome outcome = selector.Select(groups, point);
    CountOutcome(outcome, counted);
    if (outcome == TTrackPointSelector::TOutcome::kPoint) points.push_back(point);
  }
  if (counts != nullptr) *counts = counted;
  return points;
}

}  // namespace routemill
