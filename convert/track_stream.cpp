// The matching threads take turns reading the next block of whole lines, then match and select
// its lines; the thread that finds the block next in turn matched takes the matched blocks in
// their order, corrects the selection of each block's first lines and hands the points to the
// sink. The calling thread only waits and tells the progress. A few blocks are in flight at a
// time, so memory stays the same whatever the track's size.
#include "convert/track_stream.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "convert/block_selection.h"
#include "convert/track_blocks.h"
#include "convert/track_selection.h"
#include "platform/processor_count.h"

namespace routemill {
namespace {

// On the idle development machine 1 MB blocks were the fastest of 128 KB to 2 MB (under other
// load, 256 KB ones were).
constexpr std::size_t kDefaultBlockBytes = 1 << 20;
// "1, 1, 1.1, 1.1, 1, 1, 1, 1.1, 1" and a line break.
constexpr std::size_t kShortestRecordLine = 32;

constexpr std::uint64_t kNotRead = ~std::uint64_t{0};

struct TSlot {
  TTrackBlock Block;
  TBlockSelection Selection;
  std::uint64_t Sequence = kNotRead;  // the block's place in the file
  std::uint64_t FileBytesRead = 0;    // of the file, once the block was read
  bool Matched = false;
  std::exception_ptr Failure;
};

// Threads that each read the next block of the file into a free slot (one thread at a time, so
// the blocks come in the file's order), then match and select its lines. The thread that finds
// the block next in turn matched hands the matched blocks on in order, one thread at a time: no
// third thread competes with them for the cores.
class TMatchingThreads {
 public:
  using THandOn = std::function<void(const TSlot&)>;

  TMatchingThreads(unsigned count, TTrackBlockReader& reader, std::vector<TSlot>& slots,
                   THeightMode mode, const TTrackPointSink& sink, THandOn hand_on)
      : reader_(reader), slots_(slots), mode_(mode), sink_(sink), hand_on_(std::move(hand_on)) {
    for (TSlot& slot : slots) free_.push_back(&slot);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~TMatchingThreads() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    slot_free_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // Waits until every block is handed on, telling bytes_read (when set) how many more bytes of
  // the file were read up to the blocks handed on since it was last told, and at the end the
  // bytes read after them. Raises what reading the file, matching a block or handing it on raised.
  void Wait(const std::function<void(std::size_t)>& bytes_read) {
    std::unique_lock lock(mutex_);
    telling_progress_ = bytes_read != nullptr;
    std::uint64_t told = 0;
    const auto tell = [&](std::uint64_t up_to) {
      const std::uint64_t more = up_to - told;
      told = up_to;
      lock.unlock();
      bytes_read(static_cast<std::size_t>(more));
      lock.lock();
    };
    for (;;) {
      handed_.wait(lock,
                   [&] { return failure_ || Done() || (bytes_read && handed_bytes_ > told); });
      if (failure_) std::rethrow_exception(failure_);
      if (bytes_read && handed_bytes_ > told) {
        tell(handed_bytes_);
      } else if (Done()) {
        if (bytes_read && file_bytes_read_ > told) tell(file_bytes_read_);
        return;
      }
    }
  }

 private:
  bool Done() const { return ended_ && handed_out_ == read_; }

  TSlot* MatchedInTurn() {
    for (TSlot& slot : slots_)
      if (slot.Sequence == handed_out_) return slot.Matched ? &slot : nullptr;
    return nullptr;
  }

  void Work() {
    TTrackRecordShapes shapes;
    while (TSlot* slot = ReadNext()) {
      try {
        SelectBlockPoints(slot->Block.Text(), mode_, sink_, shapes, slot->Selection);
      } catch (...) {
        slot->Failure = std::current_exception();
      }
      std::unique_lock lock(mutex_);
      slot->Matched = true;
      HandOnInTurn(lock);
    }
  }

  // Unless another thread does, hands on the matched blocks next in turn.
  void HandOnInTurn(std::unique_lock<std::mutex>& lock) {
    if (handing_on_) return;
    handing_on_ = true;
    while (TSlot* next = stopping_ ? nullptr : MatchedInTurn()) {
      std::exception_ptr failure = next->Failure;
      lock.unlock();
      if (!failure) {
        try {
          hand_on_(*next);
        } catch (...) {
          failure = std::current_exception();
        }
      }
      lock.lock();
      ++handed_out_;
      handed_bytes_ = next->FileBytesRead;
      next->Sequence = kNotRead;
      next->Matched = false;
      free_.push_back(next);
      if (failure) Fail(failure);
      slot_free_.notify_one();
      if (telling_progress_ || failure_ || Done()) handed_.notify_one();
    }
    handing_on_ = false;
  }

  // Stops reading; the caller's Wait raises failure. Called with mutex_ held.
  void Fail(std::exception_ptr failure) {
    if (!failure_) failure_ = failure;
    stopping_ = true;
    slot_free_.notify_all();
  }

  // Reads the next block into a free slot; nullptr once the text has ended or on stopping.
  TSlot* ReadNext() {
    TSlot* slot = nullptr;
    {
      std::unique_lock lock(mutex_);
      slot_free_.wait(lock, [&] { return stopping_ || ended_ || !free_.empty(); });
      if (stopping_ || ended_) return nullptr;
      slot = free_.back();
      free_.pop_back();
    }
    // ended_ changes only while reading_ is held, so it may be read here.
    std::lock_guard reading(reading_);
    bool more = false;
    std::exception_ptr failure;
    try {
      more = !ended_ && reader_.Fill(slot->Block);
    } catch (...) {
      failure = std::current_exception();
    }
    {
      std::lock_guard lock(mutex_);
      file_bytes_read_ = reader_.FileBytesRead();
      if (more) {
        slot->Sequence = read_++;
        slot->FileBytesRead = file_bytes_read_;
        slot->Failure = nullptr;
        return slot;
      }
      ended_ = true;
      free_.push_back(slot);
      if (failure) Fail(failure);
    }
    handed_.notify_one();
    slot_free_.notify_all();
    return nullptr;
  }

  TTrackBlockReader& reader_;
  std::vector<TSlot>& slots_;
  const THeightMode mode_;
  const TTrackPointSink& sink_;
  const THandOn hand_on_;
  std::mutex reading_;  // one thread reads at a time
  std::mutex mutex_;    // guards what follows
  std::condition_variable slot_free_, handed_;
  std::vector<TSlot*> free_;
  std::uint64_t read_ = 0;          // blocks read
  std::uint64_t handed_out_ = 0;    // blocks handed on
  std::uint64_t handed_bytes_ = 0;  // of the file, up to the last block handed on
  std::uint64_t file_bytes_read_ = 0;
  bool ended_ = false;             // the text has ended, or reading failed
  bool handing_on_ = false;        // a thread hands blocks on
  bool telling_progress_ = false;  // the caller wakes for each block handed on
  std::exception_ptr failure_;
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
    TTrackLineCounts truth, guessed;  // of the head's lines, by both selections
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
  void HandOn(std::span<const TTrackPoint> head, const TBlockSelection& made,
              std::uint64_t skipped, std::size_t skipped_bytes) {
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
      sink_.AddLines(
          {head_lines_.data(), static_cast<std::size_t>(end - head_lines_.data())});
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
  const unsigned wanted = options.Workers != 0
                              ? options.Workers
                              : std::min(UsableProcessorCount(), kMostWorkers);
  return static_cast<unsigned>(std::min<std::uint64_t>(wanted, blocks));
}

}  // namespace

TTrackLineCounts StreamTrackPoints(TFileReader& track, THeightMode mode, TTrackPointSink& sink,
                                   const TTrackStreamOptions& options) {
  const std::size_t block_bytes = options.BlockBytes ? options.BlockBytes : kDefaultBlockBytes;
  TTrackBlockReader reader(track, block_bytes);
  // The blocks of the track as it is now (it may grow while it is read: then they take turns).
  const std::uint64_t blocks = track.SizeWhenOpened() / block_bytes + 1;
  const unsigned workers = WorkerCount(options, blocks);
  // A few blocks more than threads: a thread that is done finds a free slot to read into while
  // the blocks before are still being matched.
  std::vector<TSlot> slots(std::min<std::uint64_t>(workers + 2, blocks + 1));
  for (TSlot& slot : slots) {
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
                           [&points](const TSlot& slot) { points.Take(slot); });
  threads.Wait(options.BytesRead);
  return points.Counts();
}

}  // namespace routemill
