/*
 * Keeps text lines and a redrawn bar from mixing on one terminal. A line takes the mutex, wipes
 * the bar, is written, and the bar is drawn again below it. Byte and file counts are atomics, so
 * workers add to them without the mutex and take it only when a redraw is due.
 */
#include "cli/console.h"

#include <cerrno>

namespace routemill {
namespace {

constexpr auto kDrawInterval = std::chrono::milliseconds(100);
// Back to the first column, then erase to the end of the line; without the erase, a shorter text
// would leave the tail of a longer bar.
constexpr std::string_view kClearLine = "\r\x1b[K";

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void TConsole::ShowProgress(std::uint64_t total_bytes, std::size_t total_files) {
  const std::lock_guard lock(mutex_);
  if (ended_) return;
  shown_ = true;
  total_bytes_ = total_bytes;
  total_files_ = total_files;
  DrawLocked();
}

void TConsole::AddBytes(std::uint64_t bytes) {
  done_bytes_ += bytes;
  DrawIfDue();
}

void TConsole::FileDone() {
  if (++done_files_ < total_files_) return DrawIfDue();
  const std::lock_guard lock(mutex_);  // the last one is always shown
  DrawLocked();
}

void TConsole::EndProgress() {
  const std::lock_guard lock(mutex_);
  ClearLocked();
  shown_ = false;
  ended_ = true;
}

void TConsole::SetColumns(int columns) {
  const std::lock_guard lock(mutex_);
  columns_ = columns;
  DrawLocked();
}

void TConsole::WriteLine(std::FILE* stream, std::string_view line) {
  const std::lock_guard lock(mutex_);
  ClearLocked();
  // A failing write may leave errno unset, so an old value must not pass for its cause; EIO stands
  // in then.
  errno = 0;
  const bool written = write_(stream, std::string(line) + '\n');
  if (!written && stream == out_ && out_error_ == 0) out_error_ = errno != 0 ? errno : EIO;
  DrawLocked();
}

void TConsole::DrawIfDue() {
  std::int64_t due = next_draw_;
  const std::int64_t now = Now();
  // Of several threads that see the same deadline pass, one wins the exchange and moves it 100 ms
  // on; the others return without waiting for the mutex.
  if (now < due || !next_draw_.compare_exchange_strong(
                       due, now + std::chrono::nanoseconds(kDrawInterval).count()))
    return;
  const std::lock_guard lock(mutex_);
  DrawLocked();
}

void TConsole::DrawLocked() {
  if (!shown_) return;
  const std::string line =
      std::string(kClearLine) +
      ProgressLine({done_bytes_, total_bytes_, done_files_, total_files_}, columns_);
  write_(err_, line);
}

void TConsole::ClearLocked() {
  if (!shown_) return;
  write_(err_, kClearLine);
}

bool TConsole::WriteBytes(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

}  // namespace routemill
