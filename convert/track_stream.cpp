#include "convert/track_stream.h"

#include <string>

#include "platform/file_io.h"

namespace routemill {

TTrackLineCounts StreamTrackPoints(TFileReader& track, THeightMode mode, TTrackPointSink& sink,
                                   const TTrackStreamOptions&) {
  std::string text;
  char block[1 << 16];
  while (const std::size_t got = track.Read(block, sizeof block)) text.append(block, got);
  const TTrackLineList lines = SplitTrackLines(text);
  const TTrackPoints points = SelectTrackPoints(lines, mode);
  sink.AddPoints(points);
  TTrackLineCounts counts;
  counts.Lines = lines.size();
  counts.Points = points.size();
  return counts;
}

}  // namespace routemill
