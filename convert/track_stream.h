#pragma once
// Reading a track as a stream: the file is read in blocks, side by side, its lines are matched on
// every processor the process may use, and the selected points are handed on in order, so that
// memory stays the same whatever the track's size.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "convert/conversion_settings.h"
#include "convert/track_reader.h"
#include "convert/track_stream_lines.h"
#include "platform/positional_file.h"

namespace routemill {

// Receives the selected points of a track in order, a batch at a time: one call at a time, but
// from any of the matching threads.
class TTrackPointSink {
 public:
  virtual ~TTrackPointSink() = default;
  // The views of the points are valid only during the call.
  virtual void AddPoints(std::span<const TTrackPoint> points) = 0;

  // A sink that writes every point as one line of a format can give the format (it must outlive
  // the stream) and have the matching threads make the lines: then it receives AddLines instead
  // of AddPoints, with the lines of the next points in order.
  virtual const TPointLineFormat* LineFormat() const { return nullptr; }
  virtual void AddLines(std::string_view /*lines*/) {}
};

// 0 takes the default.
struct TTrackStreamOptions {
  std::size_t BlockBytes = 0;  // bytes read at a time
  unsigned Workers = 0;        // threads that match lines; by default one per processor the
                               // process may use (UsableProcessorCount), at most 8; a track
                               // of one block is matched on the calling thread whatever it says
  // Told how many more bytes of the file have been read as the blocks are handed on (blocks handed
  // on while it runs are told together), for a progress display; called on the calling thread.
  std::function<void(std::size_t bytes)> BytesRead = nullptr;
};

// Reads the track and hands its points to sink: the points SelectTrackPoints would
// give for the lines ReadTrackLines would give. Raises EFOpenError when the file cannot be read,
// and whatever the sink raises (after which nothing more is read).
TTrackLineCounts StreamTrackPoints(TPositionalReader& track, THeightMode mode,
                                   TTrackPointSink& sink, const TTrackStreamOptions& options = {});

}  // namespace routemill
