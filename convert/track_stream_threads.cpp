#include "convert/track_stream_threads.h"

#include <algorithm>

namespace routemill {

TMatchingThreads::TMatchingThreads(unsigned count, const TTrackBlockReader& reader,
                                   std::vector<TStreamSlot>& slots, THeightMode mode,
                                   const TTrackPointSink& sink, THandOn hand_on)
    : reader_(reader), slots_(slots), mode_(mode), sink_(sink), hand_on_(std::move(hand_on)) {
  for (TStreamSlot& slot : slots) free_.push_back(&slot);
  for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
}

TMatchingThreads::~TMatchingThreads() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  slot_free_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void TMatchingThreads::Wait(const std::function<void(std::size_t)>& bytes_read) {
  if (threads_.empty()) Work();
  std::unique_lock lock(mutex_);
  telling_progress_ = bytes_read != nullptr;
  std::uint64_t told = 0;
  for (;;) {
    handed_.wait(lock, [&] { return failure_ || Done() || (bytes_read && handed_bytes_ > told); });
    if (failure_) std::rethrow_exception(failure_);
    if (bytes_read && handed_bytes_ > told) {
      const std::uint64_t more = handed_bytes_ - told;
      told = handed_bytes_;
      lock.unlock();
      bytes_read(static_cast<std::size_t>(more));
      lock.lock();
    } else if (Done()) {
      return;
    }
  }
}

TStreamSlot* TMatchingThreads::MatchedInTurn() {
  if (Done()) return nullptr;
  for (TStreamSlot& slot : slots_)
    if (slot.Sequence == handed_out_) return slot.Matched ? &slot : nullptr;
  return nullptr;
}

void TMatchingThreads::Work() {
  TTrackRecordShapes shapes;
  while (TStreamSlot* slot = Claim()) {
    try {
      slot->Read = reader_.Fill(slot->Sequence, slot->Block);
      SelectBlockPoints(slot->Block.Text(), mode_, sink_, shapes, slot->Selection);
    } catch (...) {
      slot->Failure = std::current_exception();
    }
    std::unique_lock lock(mutex_);
    slot->Matched = true;
    if (slot->Read.Last) last_ = std::min(last_, slot->Sequence);
    HandOnInTurn(lock);
  }
}

// A free slot with the next block's number; nullptr once every block up to the one that ends the
// text is claimed, or on stopping. The blocks are claimed in the file's order, so the block next in
// turn is always in a slot.
TStreamSlot* TMatchingThreads::Claim() {
  std::unique_lock lock(mutex_);
  slot_free_.wait(lock, [&] { return stopping_ || claimed_ > last_ || !free_.empty(); });
  if (stopping_ || claimed_ > last_) return nullptr;
  TStreamSlot* const slot = free_.back();
  free_.pop_back();
  slot->Sequence = claimed_++;
  slot->Read = {};
  slot->Failure = nullptr;
  return slot;
}

// Unless another thread does, hands on the matched blocks next in turn. Blocks read after the one
// that ends the text are never handed on; their slots are not needed again.
void TMatchingThreads::HandOnInTurn(std::unique_lock<std::mutex>& lock) {
  if (handing_on_) return;
  handing_on_ = true;
  while (TStreamSlot* next = stopping_ ? nullptr : MatchedInTurn()) {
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
    handed_bytes_ = std::max(handed_bytes_, next->Read.FileEnd);
    next->Sequence = TStreamSlot::kFree;
    next->Matched = false;
    free_.push_back(next);
    if (failure) Fail(failure);
    slot_free_.notify_one();
    if (telling_progress_ || failure_ || Done()) handed_.notify_one();
  }
  handing_on_ = false;
  if (Done()) slot_free_.notify_all();  // the threads waiting for a slot end
}

// Stops reading; the caller's Wait raises failure. Called with mutex_ held.
void TMatchingThreads::Fail(std::exception_ptr failure) {
  if (!failure_) failure_ = failure;
  stopping_ = true;
  slot_free_.notify_all();
}

}  // namespace routemill
