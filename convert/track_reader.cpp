#include "convert/track_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "convert/track_record_matcher.h"
#include "platform/file_io.h"
#include "platform/large_pages.h"

namespace routemill {
namespace {

constexpr std::string_view kNullCoordinate = "0.000000";
constexpr std::string_view kClampedHeight = "0";

// The position of the first CR or LF at or after from, or text.size(). Eight bytes are tested
// at a time: a byte equal to CR or LF becomes zero after the XOR, and the lowest zero byte of a
// word is found exactly by the borrow trick (false marks appear only above a true one).
std::size_t FindLineBreak(std::string_view text, std::size_t from) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  const auto zero_bytes = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighBits; };
  if constexpr (std::endian::native == std::endian::little) {
    for (; from + 8 <= text.size(); from += 8) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + from, sizeof word);
      const std::uint64_t marks =
          zero_bytes(word ^ (kOnes * '\r')) | zero_bytes(word ^ (kOnes * '\n'));
      if (marks != 0) return from + static_cast<std::size_t>(std::countr_zero(marks) / 8);
    }
  }
  while (from < text.size() && text[from] != '\r' && text[from] != '\n') ++from;
  return from;
}

// Texts of a few bytes compare faster in place than through a library call.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Counted in blocks with a byte-sized count, which the compiler turns into wide compares.
std::size_t CountOf(std::string_view text, char c) {
  std::size_t total = 0;
  while (!text.empty()) {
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
  lines.reserve(CountOf(text, '\n') + 1);

  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t end = FindLineBreak(text, position);
    lines.push_back(text.substr(position, end - position));
    position = end;
    if (position < text.size() && text[position] == '\r') ++position;
    if (position < text.size() && text[position] == '\n') ++position;
  }
  return lines;
}

TTrackLines ReadTrackLines(const std::string& path) {
  TTrackLines result;
  result.Buffer = ReadFileBytes(path);
  result.Lines = SplitTrackLines(result.Buffer.View());
  return result;
}

TTrackPoints SelectTrackPoints(const TTrackLineList& lines, THeightMode mode) {
  TTrackPoints points;
  points.reserve(lines.size());
  std::string_view previous_longitude, previous_latitude, previous_height;
  TTrackRecordGroups groups;
  for (const std::string_view line : lines) {
    MatchTrackRecord(line, groups);  // a line that does not match leaves every group empty
    // The altitude is compared with the previous height whatever that height was taken from.
    if (SameText(groups.Longitude, previous_longitude) &&
        SameText(groups.Latitude, previous_latitude) &&
        SameText(groups.Altitude, previous_height)) {
      continue;
    }
    if (SameText(groups.Longitude, kNullCoordinate) && SameText(groups.Latitude, kNullCoordinate))
      continue;

    previous_longitude = groups.Longitude;
    previous_latitude = groups.Latitude;
    switch (mode) {
      case THeightMode::hmAltitude:
        previous_height = groups.Altitude;
        break;
      case THeightMode::hmSpeed:
        previous_height = groups.Speed;
        break;
      case THeightMode::hmClamped:
        previous_height = kClampedHeight;
        break;
    }
    if (!previous_longitude.empty() && !previous_latitude.empty() && !previous_height.empty())
      points.push_back({previous_longitude, previous_latitude, previous_height});
  }
  return points;
}

}  // namespace routemill
