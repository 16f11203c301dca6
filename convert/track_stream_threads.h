#pragma once
// The matching threads of a stream: each reads the next block of the file at its own place, then
// matches and selects its lines; the thread that finds the block next in turn matched hands the
// matched blocks on in order, one thread at a time, so that no third thread competes with them for
// the processors.
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "convert/block_selection.h"
#include "convert/track_blocks.h"
#include "convert/track_stream.h"

namespace routemill {

struct TStreamSlot {
  static constexpr std::uint64_t kFree = ~std::uint64_t{0};
  TTrackBlock Block;
  TBlockSelection Selection;
  std::uint64_t Sequence = kFree;  // the block's number in the file
  TTrackBlockRead Read;
  bool Matched = false;
  std::exception_ptr Failure;
};

class TMatchingThreads {
 public:
  // Called for each block in the file's order, up to the block in which the text ends.
  using THandOn = std::function<void(const TStreamSlot&)>;

  // Starts count threads; the slots (their buffers made for reader and sink) are the blocks in
  // flight, at least count of them. With count 0, Wait matches the blocks on the calling thread,
  // one at a time (a slot is enough), for a track too small to be worth a thread.
  TMatchingThreads(unsigned count, const TTrackBlockReader& reader, std::vector<TStreamSlot>& slots,
                   THeightMode mode, const TTrackPointSink& sink, THandOn hand_on);
  ~TMatchingThreads();
  TMatchingThreads(const TMatchingThreads&) = delete;
  TMatchingThreads& operator=(const TMatchingThreads&) = delete;

  // Waits until every block is handed on, telling bytes_read (when set) how many more bytes of
  // the file were read up to the blocks handed on since it was last told. Raises what reading the
  // file, matching a block or handing it on raised, for the first block in the file's order that
  // failed.
  void Wait(const std::function<void(std::size_t)>& bytes_read);

 private:
  bool Done() const { return handed_out_ > last_; }
  TStreamSlot* MatchedInTurn();
  void Work();
  TStreamSlot* Claim();
  void HandOnInTurn(std::unique_lock<std::mutex>& lock);
  void Fail(std::exception_ptr failure);

  const TTrackBlockReader& reader_;
  std::vector<TStreamSlot>& slots_;
  const THeightMode mode_;
  const TTrackPointSink& sink_;
  const THandOn hand_on_;
  std::mutex mutex_;  // guards what follows
  std::condition_variable slot_free_, handed_;
  std::vector<TStreamSlot*> free_;
  std::uint64_t claimed_ = 0;                // blocks given to a thread to read
  std::uint64_t last_ = TStreamSlot::kFree;  // the first block known to end the text
  std::uint64_t handed_out_ = 0;             // blocks handed on
  std::uint64_t handed_bytes_ = 0;           // of the file, up to the last block handed on
  bool handing_on_ = false;                  // a thread hands blocks on
  bool telling_progress_ = false;            // the caller wakes for each block handed on
  std::exception_ptr failure_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace routemill
