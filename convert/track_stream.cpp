// The main thread reads blocks of whole lines and hands them to the matching threads; it takes the
// matched blocks back in their order, selects their points and hands them to the sink. A few
// blocks are in flight at a time, so memory stays the same whatever the track's size.
#include "convert/track_stream.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "convert/block_selection.h"
#include "convert/track_blocks.h"
#include "convert/track_selection.h"

namespace routemill {
namespace {

// On the idle development machine 1 MB blocks were the fastest of 128 KB to 2 MB (under other
// load, 256 KB ones were).
constexpr std::size_t kDefaultBlockBytes = 1 << 20;
// "1, 1, 1.1, 1.1, 1, 1, 1, 1.1, 1" and a line break.
constexpr std::size_t kShortestRecordLine = 32;

struct TSlot {
  TTrackBlock Block;
  TBlockSelection Selection;
  bool Matched = false;
  std::exception_ptr Failure;
};

// Threads that match and select the lines of the blocks submitted to them.
class TMatchingThreads {
 public:
  TMatchingThreads(unsigned count, THeightMode mode, const TTrackPointSink& sink)
      : mode_(mode), sink_(sink) {
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~TMatchingThreads() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    work_ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Submit(TSlot& slot) {
    {
      std::lock_guard lock(mutex_);
      slot.Matched = false;
      queue_.push_back(&slot);
    }
    work_ready_.notify_one();
  }

  // Raises what the matching of the slot raised.
  void WaitUntilMatched(TSlot& slot) {
    std::unique_lock lock(mutex_);
    matched_.wait(lock, [&] { return slot.Matched; });
    if (slot.Failure) std::rethrow_exception(slot.Failure);
  }

 private:
  void Work() {
    TTrackRecordShapes shapes;
    for (;;) {
      TSlot* slot = nullptr;
      {
        std::unique_lock lock(mutex_);
        work_ready_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        slot = queue_.front();
        queue_.pop_front();
      }
      try {
        SelectBlockPoints(slot->Block.Text(), mode_, sink_, shapes, slot->Selection);
      } catch (...) {
        slot->Failure = std::current_exception();
      }
      {
        std::lock_guard lock(mutex_);
        slot->Matched = true;
      }
      matched_.notify_all();
    }
  }

  const THeightMode mode_;
  const TTrackPointSink& sink_;
  std::mutex mutex_;
  std::condition_variable work_ready_, matched_;
  std::deque<TSlot*> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// The sequential part: takes the blocks in order, corrects the selection of each block's first
// lines with the position before the block, and hands the points on.
class TPointsInOrder {
 public:
  TPointsInOrder(THeightMode mode, TTrackPointSink& sink)
      : mode_(mode), sink_(sink), selector_(mode) {}

  void Take(const TSlot& slot) {
    const TBlockSelection& made = slot.Selection;
    counts_.Lines += made.Counts.Lines;
    counts_.NotRecords += made.Counts.NotRecords;
    counts_.NullPositions += made.Counts.NullPositions;
    const THead head = SelectHead(slot.Block.Text());
    // Once both selections agree, the block's own points and repeats after the head hold.
    const std::uint64_t skipped_points = head.agreed ? head.guessed.Points : made.Counts.Points;
    const std::uint64_t skipped_repeats = head.agreed ? head.guessed.Repeats : made.Counts.Repeats;
    HandOn(head_points_, made, skipped_points);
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
    TTrackLineCounts truth, guessed;  // of the head's lines, by both selections
  };

  // Selects the block's first lines with the position before the block, and alongside as the
  // matching thread did without it, until both hold the same previous position; the points go to
  // head_points_.
  THead SelectHead(std::string_view text) {
    THead head;
    head_points_.clear();
    TTrackPointSelector guess(mode_, TTrackPointSelector::TStart::kUnknownPrevious);
    TTrackPoint point;
    VisitBlockLines(text, shapes_, [&](const TTrackRecordGroups& groups) {
      const TTrackPointSelector::TOutcome outcome = selector_.Select(groups, point);
      CountOutcome(outcome, head.truth);
      if (outcome == TTrackPointSelector::TOutcome::kPoint) head_points_.push_back(point);
      CountOutcome(guess.Select(groups, point), head.guessed);
      head.agreed = selector_.SamePreviousPosition(guess);
      return !head.agreed;
    });
    return head;
  }

  // The head's points, then the block's own points after the first skipped ones.
  void HandOn(std::span<const TTrackPoint> head, const TBlockSelection& made,
              std::uint64_t skipped) {
    if (!sink_.MakesPointLines()) {
      if (!head.empty()) sink_.AddPoints(head);
      if (skipped < made.Points.size())
        sink_.AddPoints(std::span(made.Points).subspan(static_cast<std::size_t>(skipped)));
      return;
    }
    if (!head.empty()) {
      head_lines_.resize(HeadLinesBytes(head));
      char* const end = std::accumulate(
          head.begin(), head.end(), head_lines_.data(),
          [&](char* at, const TTrackPoint& point) { return sink_.PutPointLine(at, point); });
      sink_.AddPointLines({head_lines_.data(), static_cast<std::size_t>(end - head_lines_.data())});
    }
    const std::string_view lines(made.Lines.get(), made.LinesSize);
    const std::size_t from = AfterLines(lines, skipped);
    if (from < lines.size()) sink_.AddPointLines(lines.substr(from));
  }

  static std::size_t HeadLinesBytes(std::span<const TTrackPoint> points) {
    std::size_t bytes = 0;
    for (const TTrackPoint& point : points) bytes += PointLineRoom(point);
    return bytes;
  }

  // The position after the first count lines, each ended by an LF.
  static std::size_t AfterLines(std::string_view lines, std::uint64_t count) {
    std::size_t position = 0;
    for (; count > 0 && position < lines.size(); --count) {
      const std::size_t end = lines.find('\n', position);
      position = end == std::string_view::npos ? lines.size() : end + 1;
    }
    return position;
  }

  const THeightMode mode_;
  TTrackPointSink& sink_;
  TTrackPointSelector selector_;  // the selection with every line before
  TTrackRecordShapes shapes_;
  std::vector<TTrackPoint> head_points_;
  std::string head_lines_;
  TTrackLineCounts counts_;
};

// One per core, but no more than keep a fast disk busy (each takes two blocks of memory), and no
// more than the track has blocks to match: a small track takes one.
unsigned WorkerCount(const TTrackStreamOptions& options, std::uint64_t blocks) {
  constexpr unsigned kMostWorkers = 8;
  const unsigned wanted = options.Workers != 0
                              ? options.Workers
                              : std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
  return static_cast<unsigned>(std::min<std::uint64_t>(wanted, blocks));
}

void ReportBytesRead(const TTrackBlockReader& reader, const TTrackStreamOptions& options,
                     std::uint64_t& reported) {
  const std::uint64_t read = reader.FileBytesRead();
  if (options.BytesRead && read > reported) options.BytesRead(read - reported);
  reported = read;
}

}  // namespace

TTrackLineCounts StreamTrackPoints(TFileReader& track, THeightMode mode, TTrackPointSink& sink,
                                   const TTrackStreamOptions& options) {
  const std::size_t block_bytes = options.BlockBytes ? options.BlockBytes : kDefaultBlockBytes;
  TTrackBlockReader reader(track, block_bytes);
  // The blocks of the track as it is now (it may grow while it is read: then they take turns).
  const std::uint64_t blocks = track.SizeWhenOpened() / block_bytes + 1;
  const unsigned workers = WorkerCount(options, blocks);
  std::vector<TSlot> slots(std::min<std::uint64_t>(workers + 2, blocks + 1));
  for (TSlot& slot : slots) {
    slot.Block.Bytes = std::make_unique_for_overwrite<char[]>(reader.Capacity());
    if (sink.MakesPointLines()) {
      slot.Selection.Lines =
          std::make_unique_for_overwrite<char[]>(PointLinesBytes(reader.Capacity()));
    } else {
      slot.Selection.Points.reserve(reader.Capacity() / kShortestRecordLine + 1);
    }
  }
  std::vector<TSlot*> free_slots;
  for (TSlot& slot : slots) free_slots.push_back(&slot);
  std::deque<TSlot*> in_flight;
  TPointsInOrder points(mode, sink);

  TMatchingThreads threads(workers, mode, sink);  // joined before the slots go
  bool more = true;
  std::uint64_t reported = 0;
  for (;;) {
    while (more && !free_slots.empty()) {
      TSlot& slot = *free_slots.back();
      more = reader.Fill(slot.Block);
      ReportBytesRead(reader, options, reported);
      if (!more) break;
      free_slots.pop_back();
      threads.Submit(slot);
      in_flight.push_back(&slot);
    }
    if (in_flight.empty()) break;
    TSlot& oldest = *in_flight.front();
    in_flight.pop_front();
    threads.WaitUntilMatched(oldest);
    points.Take(oldest);
    free_slots.push_back(&oldest);
  }
  return points.Counts();
}

}  // namespace routemill
