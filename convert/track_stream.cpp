// The matching threads each read a block of whole lines at its place in the file, then match and
// select its lines; the thread that finds the block next in turn matched takes the matched blocks
// in their order, corrects the selection of each block's first lines and hands the points to the
// sink. The calling thread only waits and tells the progress (a track of one block it matches
// itself). A few blocks are in flight at a time, so memory stays the same whatever the track's
// size.
#include "convert/track_stream.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "convert/track_selection.h"
#include "convert/track_stream_threads.h"
#include "platform/processor_count.h"

namespace routemill {
namespace {

// On the idle development machine 1 MB blocks were the fastest of 128 KB to 2 MB (under other
// load, 256 KB ones were).
constexpr std::size_t kDefaultBlockBytes = 1 << 20;
// "1, 1, 1.1, 1.1, 1, 1, 1, 1.1, 1" and a line break.
constexpr std::size_t kShortestRecordLine = 32;

// The sequential part: takes the blocks in order, corrects the selection of each block's first
// lines with the position before the block, and hands the points on.
class TPointsInOrder {
 public:
  TPointsInOrder(THeightMode mode, TTrackPointSink& sink)
      : mode_(mode), sink_(sink), selector_(mode) {}

  void Take(const TStreamSlot& slot) {
    const TBlockSelection& made = slot.Selection;
    counts_.Lines += made.Counts.Lines;
    counts_.NotRecords += made.Counts.NotRecords;
    counts_.NullPositions += made.Counts.NullPositions;
    const THead head = SelectHead(slot.Block.Text());
    // Once both selections agree, the block's own points and repeats after the head hold.
    const std::uint64_t skipped_points = head.agreed ? head.guessed.Points : made.Counts.Points;
    const std::uint64_t skipped_repeats = head.agreed ? head.guessed.Repeats : made.Counts.Repeats;
    HandOn(head_points_, made, skipped_points,
           head.agreed ? head.guessed_line_bytes : made.LinesSize);
    counts_.Points += head.truth.Points + made.Counts.Points - skipped_points;
    counts_.Repeats += head.truth.Repeats + made.Counts.Repeats - skipped_repeats;
    if (head.agreed) {
      selector_.TakePreviousPosition(*made.Selector);
    } else {
      selector_.KeepPreviousPosition();  // the block's memory is reused next
    }
  }

  const TTrackLineCounts& Counts() const { return counts_; }

 private:
  struct THead {
    bool agreed = false;  // the selection made without the previous position holds from here on
    TTrackLineCounts truth, guessed;     // of the head's lines, by both selections
    std::size_t guessed_line_bytes = 0;  // of the guessed points, in the sink's line format
  };

  // Selects the block's first lines with the position before the block, and alongside as the
  // matching thread did without it, until both hold the same previous position; the points go to
  // head_points_.
  THead SelectHead(std::string_view text) {
    THead head;
    head_points_.clear();
    const TPointLineFormat* const format = sink_.LineFormat();
    TTrackPointSelector guess(mode_, TTrackPointSelector::TStart::kUnknownPrevious);
    TTrackPoint point;
    // A few lines a block: matched as they are, without remembering shapes.
    VisitBlockLines(text, MatchTrackLine, [&](const TTrackRecordGroups& groups) {
      const TTrackPointSelector::TOutcome outcome = selector_.Select(groups, point);
      CountOutcome(outcome, head.truth);
      if (outcome == TTrackPointSelector::TOutcome::kPoint) head_points_.push_back(point);
      const TTrackPointSelector::TOutcome guessed = guess.Select(groups, point);
      CountOutcome(guessed, head.guessed);
      if (format != nullptr && guessed == TTrackPointSelector::TOutcome::kPoint)
        head.guessed_line_bytes += format->LineBytes(point);
      head.agreed = selector_.SamePreviousPosition(guess);
      return !head.agreed;
    });
    return head;
  }

  // The head's points, then the block's own points after the first skipped ones (whose lines
  // take skipped_bytes).
  void HandOn(std::span<const TTrackPoint> head, const TBlockSelection& made, std::uint64_t skipped,
              std::size_t skipped_bytes) {
    const TPointLineFormat* const format = sink_.LineFormat();
    if (format == nullptr) {
      if (!head.empty()) sink_.AddPoints(head);
      if (skipped < made.Points.size())
        sink_.AddPoints(std::span(made.Points).subspan(static_cast<std::size_t>(skipped)));
      return;
    }
    if (!head.empty()) {
      head_lines_.resize(HeadLinesBytes(head, *format));
      char* const end = std::accumulate(
          head.begin(), head.end(), head_lines_.data(),
          [format](char* at, const TTrackPoint& point) { return format->Put(at, point); });
      sink_.AddLines({head_lines_.data(), static_cast<std::size_t>(end - head_lines_.data())});
    }
    if (skipped_bytes < made.LinesSize)
      sink_.AddLines({made.Lines.get() + skipped_bytes, made.LinesSize - skipped_bytes});
  }

  static std::size_t HeadLinesBytes(std::span<const TTrackPoint> points,
                                    const TPointLineFormat& format) {
    std::size_t bytes = 0;
    for (const TTrackPoint& point : points) bytes += format.LineBytes(point);
    return bytes;
  }

  const THeightMode mode_;
  TTrackPointSink& sink_;
  TTrackPointSelector selector_;  // the selection with every line before
  std::vector<TTrackPoint> head_points_;
  std::string head_lines_;
  TTrackLineCounts counts_;
};

// One per processor the process may use, but no more than keep a fast disk busy (each takes two
// blocks of memory), and no more than the track has blocks to match: a small track takes one.
unsigned WorkerCount(const TTrackStreamOptions& options, std::uint64_t blocks) {
  constexpr unsigned kMostWorkers = 8;
  const unsigned wanted =
      options.Workers != 0 ? options.Workers : std::min(UsableProcessorCount(), kMostWorkers);
  return static_cast<unsigned>(std::min<std::uint64_t>(wanted, blocks));
}

}  // namespace

TTrackLineCounts StreamTrackPoints(TPositionalReader& track, THeightMode mode,
                                   TTrackPointSink& sink, const TTrackStreamOptions& options) {
  const std::size_t block_bytes = options.BlockBytes ? options.BlockBytes : kDefaultBlockBytes;
  TTrackBlockReader reader(track, block_bytes);
  // The blocks of the track as it is now (it may grow while it is read).
  const std::uint64_t blocks = track.SizeWhenOpened() / block_bytes + 1;
  // A track of one block is matched on the calling thread: a thread would cost more than it
  // matches.
  const unsigned workers = blocks == 1 ? 0 : WorkerCount(options, blocks);
  // A few blocks more than threads: a thread that is done finds a free slot to read into while
  // the blocks before are still being matched.
  std::vector<TStreamSlot> slots(workers == 0 ? 1
                                              : std::min<std::uint64_t>(workers + 2, blocks + 1));
  for (TStreamSlot& slot : slots) {
    slot.Block.Bytes = std::make_unique_for_overwrite<char[]>(reader.Capacity());
    if (const TPointLineFormat* const format = sink.LineFormat()) {
      slot.Selection.Lines = std::make_unique_for_overwrite<char[]>(
          PointLinesBytes(reader.Capacity(), kShortestRecordLine, *format));
    } else {
      slot.Selection.Points.reserve(reader.Capacity() / kShortestRecordLine + 1);
    }
  }
  TPointsInOrder points(mode, sink);
  // Joined before the slots and the points go.
  TMatchingThreads threads(workers, reader, slots, mode, sink,
                           [&points](const TStreamSlot& slot) { points.Take(slot); });
  threads.Wait(options.BytesRead);
  return points.Counts();
}

}  // namespace routemill
