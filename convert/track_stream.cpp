// The main thread reads blocks of whole lines and hands them to the matching threads; it takes the
// matched blocks back in their order, selects their points and hands them to the sink. A few
// blocks are in flight at a time, so memory stays the same whatever the track's size.
#include "convert/track_stream.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "convert/block_matches.h"
#include "convert/track_blocks.h"
#include "convert/track_selection.h"

namespace routemill {
namespace {

constexpr std::size_t kDefaultBlockBytes = 1 << 20;
constexpr std::size_t kPointBatch = 4096;

struct TSlot {
  TTrackBlock Block;
  TBlockMatches Matches;
  bool Matched = false;
  std::exception_ptr Failure;
};

// Threads that match the lines of the blocks submitted to them.
class TMatchingThreads {
 public:
  explicit TMatchingThreads(unsigned count) {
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
        MatchBlockLines(slot->Block.Text(), slot->Matches);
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

  std::mutex mutex_;
  std::condition_variable work_ready_, matched_;
  std::deque<TSlot*> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// The sequential part: the selection over the matched blocks in order, and the sink.
class TPointsInOrder {
 public:
  TPointsInOrder(THeightMode mode, TTrackPointSink& sink) : selector_(mode), sink_(sink) {
    batch_.reserve(kPointBatch);
  }

  void Take(const TSlot& slot) {
    const std::string_view text = slot.Block.Text();
    counts_.Lines += slot.Matches.LineCount;
    counts_.NotRecords += slot.Matches.NotRecords;
    counts_.NullPositions += slot.Matches.NullPositions;
    TTrackPoint point;
    for (const TLineMatch& match : slot.Matches.Lines) {
      switch (selector_.Select(GroupsOf(text, match), point)) {
        case TTrackPointSelector::TOutcome::kPoint:
          batch_.push_back(point);
          if (batch_.size() == kPointBatch) Flush();
          break;
        case TTrackPointSelector::TOutcome::kRepeat:
          ++counts_.Repeats;
          break;
        case TTrackPointSelector::TOutcome::kNullPosition:  // not kept by the matching
        case TTrackPointSelector::TOutcome::kNotARecord:    // counted by the matching
          break;
      }
    }
    Flush();
    selector_.KeepPreviousPosition();  // the block's memory is reused next
  }

  const TTrackLineCounts& Counts() const { return counts_; }

 private:
  void Flush() {
    if (batch_.empty()) return;
    counts_.Points += batch_.size();
    sink_.AddPoints(batch_);
    batch_.clear();
  }

  TTrackPointSelector selector_;
  TTrackPointSink& sink_;
  std::vector<TTrackPoint> batch_;
  TTrackLineCounts counts_;
};

unsigned WorkerCount(const TTrackStreamOptions& options) {
  if (options.Workers != 0) return options.Workers;
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

TTrackLineCounts StreamTrackPoints(TFileReader& track, THeightMode mode, TTrackPointSink& sink,
                                   const TTrackStreamOptions& options) {
  TTrackBlockReader reader(track, options.BlockBytes ? options.BlockBytes : kDefaultBlockBytes);
  const unsigned workers = WorkerCount(options);
  std::vector<TSlot> slots(workers + 2);
  for (TSlot& slot : slots) {
    slot.Block.Bytes = std::make_unique_for_overwrite<char[]>(reader.Capacity());
    // The most lines a block can keep: a record takes at least 32 bytes with its break, and one
    // entry stands for a run of lines without a record.
    slot.Matches.Lines.reserve(reader.Capacity() / 16 + 2);
  }
  std::vector<TSlot*> free_slots;
  for (TSlot& slot : slots) free_slots.push_back(&slot);
  std::deque<TSlot*> in_flight;
  TPointsInOrder points(mode, sink);

  TMatchingThreads threads(workers);  // joined before the slots go
  bool more = true;
  for (;;) {
    while (more && !free_slots.empty()) {
      TSlot& slot = *free_slots.back();
      more = reader.Fill(slot.Block);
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
