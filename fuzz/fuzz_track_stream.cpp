// Reading a track as a stream, at a block size, with a number of matching threads, a height mode
// and a kind of sink the input chooses: the points and counts of reading the whole text at once.
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "convert/track_stream.h"
#include "fuzz_input.h"

namespace {

using namespace routemill;
using namespace routemill::fuzz;

// Joins all five fields, so that comparing two strings compares every field of a point at once.
std::string LineOf(const TTrackPoint& p) {
  return std::string(p.Longitude) + ',' + std::string(p.Latitude) + ',' + std::string(p.Height) +
         ',' + std::string(p.Time) + ',' + std::string(p.Satellites);
}

// Takes points in either form, as TTrackPoint values or as finished lines, and keeps one string
// for each in the order of arrival. The constructor's flag decides whether LineFormat offers a
// format or null.
class Collector : public TTrackPointSink {
 public:
  explicit Collector(bool lines) : lines_(lines) {}
  void AddPoints(std::span<const TTrackPoint> points) override {
    for (const TTrackPoint& point : points) texts.push_back(LineOf(point));
  }
  const TPointLineFormat* LineFormat() const override { return lines_ ? &kFormat : nullptr; }
  void AddLines(std::string_view lines) override {
    // A call must bring whole lines, since a line split between two calls fails the check; an
    // empty text adds nothing. With "<5 1;2>\r\n<6 3;4>\r\n", the first end is 7 and the next
    // start 9.
    for (std::size_t start = 0; start < lines.size();) {
      const std::size_t end = lines.find("\r\n", start);
      Check(end != std::string_view::npos, "the lines end with CR LF");
      texts.emplace_back(lines.substr(start, end - start));
      start = end + 2;
    }
  }
  std::vector<std::string> texts;

 private:
  // Any format: the fields in another order than the KML one.
  static constexpr TPointLineFormat kFormat{{TPointLineFormat::TField::kHeight,
                                             TPointLineFormat::TField::kLatitude,
                                             TPointLineFormat::TField::kLongitude},
                                            {"<", " ", ";", ">\r\n"}};
  bool lines_;
};

// Must keep the field order and separators of kFormat, without the CR LF that AddLines cuts off.
std::string ExpectedText(const TTrackPoint& point, bool lines) {
  return lines ? '<' + std::string(point.Height) + ' ' + std::string(point.Latitude) + ';' +
                     std::string(point.Longitude) + '>'
               : LineOf(point);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  TTrackStreamOptions options;
  // Blocks of 1 to 64 bytes, so that even short texts span several of them.
  options.BlockBytes = 1 + data[0] % 64;
  options.Workers = 1 + data[1] % 3;
  const auto mode = static_cast<THeightMode>(data[2] % 3);
  // The top bit comes from the byte that also gives the mode: 0x80 means mode 2 with lines, 0x81
  // mode 0 with lines.
  const bool lines = data[2] & 0x80;
  const std::string_view text = AsText(data + 3, size - 3);

  // One memory file serves every run of the process; without the truncation, a shorter input would
  // keep the tail of a longer one before it.
  static const int file = ::memfd_create("track", 0);
  Check(file >= 0 && ::ftruncate(file, 0) == 0 &&
            ::pwrite(file, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()),
        "the track can be written");
  // Opened only after the write, because the size is taken at opening.
  TPositionalFile track("/proc/self/fd/" + std::to_string(file));
  Collector sink(lines);
  const TTrackLineCounts counts = StreamTrackPoints(track, mode, sink, options);

  std::vector<std::string> expected;
  TTrackLineCounts whole;
  for (const TTrackPoint& point : SelectTrackPoints(SplitTrackLines(text), mode, &whole))
    expected.push_back(ExpectedText(point, lines));
  Check(sink.texts == expected, "the points of the whole text, in order");
  // Points is held against the number of points really selected, the other counts against those of
  // the whole text.
  Check(counts.Points == expected.size() && counts.Lines == whole.Lines &&
            counts.Repeats == whole.Repeats && counts.NullPositions == whole.NullPositions &&
            counts.NotRecords == whole.NotRecords,
        "the counts of the whole text");
  return 0;
}
