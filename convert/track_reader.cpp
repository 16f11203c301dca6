#include "convert/track_reader.h"

#include <algorithm>
#include <cstring>

#include "convert/track_record_matcher.h"
#include "platform/file_io.h"

namespace routemill {
namespace {

constexpr std::string_view kNullCoordinate = "0.000000";
constexpr std::string_view kClampedHeight = "0";

// The position of the next c at or after from, or text.size(). The answer is kept and reused
// while it lies ahead, so a file of many lines is scanned once for each break character.
class NextOf {
 public:
  NextOf(std::string_view text, char c) : text_(text), c_(c) {}

  std::size_t From(std::size_t from) {
    if (found_ < from || found_ == kUnknown) {
      const void* hit = std::memchr(text_.data() + from, c_, text_.size() - from);
      found_ = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data())
                   : text_.size();
    }
    return found_;
  }

 private:
  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
  std::string_view text_;
  char c_;
  std::size_t found_ = kUnknown;
};

std::string_view UpToFirstZeroByte(std::string_view text) {
  const void* zero = std::memchr(text.data(), '\0', text.size());
  if (zero == nullptr) return text;
  return text.substr(0, static_cast<std::size_t>(static_cast<const char*>(zero) - text.data()));
}

}  // namespace

std::vector<std::string_view> SplitTrackLines(std::string_view text) {
  text = UpToFirstZeroByte(text);
  std::vector<std::string_view> lines;
  if (text.empty()) return lines;
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);

  NextOf next_cr(text, '\r'), next_lf(text, '\n');
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t end = std::min(next_cr.From(position), next_lf.From(position));
    lines.push_back(text.substr(position, end - position));
    position = end;
    if (position < text.size() && text[position] == '\r') ++position;
    if (position < text.size() && text[position] == '\n') ++position;
  }
  return lines;
}

TTrackLines ReadTrackLines(const std::string& path) {
  TTrackLines result;
  result.Buffer = std::make_unique<const std::string>(ReadWholeFile(path));
  result.Lines = SplitTrackLines(*result.Buffer);
  return result;
}

std::vector<TTrackPoint> SelectTrackPoints(const std::vector<std::string_view>& lines,
                                           THeightMode mode) {
  std::vector<TTrackPoint> points;
  points.reserve(lines.size());
  std::string_view previous_longitude, previous_latitude, previous_height;
  TTrackRecordGroups groups;
  for (const std::string_view line : lines) {
    MatchTrackRecord(line, groups);  // a line that does not match leaves every group empty
    // The altitude is compared with the previous height whatever that height was taken from.
    if (groups.Longitude == previous_longitude && groups.Latitude == previous_latitude &&
        groups.Altitude == previous_height) {
      continue;
    }
    if (groups.Longitude == kNullCoordinate && groups.Latitude == kNullCoordinate) continue;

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
