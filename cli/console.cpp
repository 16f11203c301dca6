#include "cli/console.h"

#include <algorithm>
#include <cerrno>

namespace routemill {
namespace {

constexpr int kBarWidth = 30;
constexpr auto kDrawInterval = std::chrono::milliseconds(100);
constexpr std::string_view kClearLine = "\r\x1b[K";

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

std::string ProgressLine(std::uint64_t done_bytes, std::uint64_t total_bytes,
                         std::size_t done_files, std::size_t total_files) {
  const double share = total_bytes == 0
                           ? (total_files == 0 ? 1.0 : double(done_files) / double(total_files))
                           : double(std::min(done_bytes, total_bytes)) / double(total_bytes);
  const int filled = static_cast<int>(share * kBarWidth);
  char counts[64];
  std::snprintf(counts, sizeof counts, "] %3d%%  %zu/%zu tracks", static_cast<int>(share * 100),
                done_files, total_files);
  std::string line(1, '[');
  line.append(filled, '#').append(kBarWidth - filled, '-').append(counts);
  return line;
}

void TConsole::ShowProgress(std::uint64_t total_bytes, std::size_t total_files) {
  const std::lock_guard lock(mutex_);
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
}

void TConsole::WriteLine(std::FILE* stream, std::string_view line) {
  const std::lock_guard lock(mutex_);
  ClearLocked();
  errno = 0;
  const bool written = write_(stream, std::string(line) + '\n');
  if (!written && stream == out_ && out_error_ == 0) out_error_ = errno != 0 ? errno : EIO;
  DrawLocked();
}

void TConsole::DrawIfDue() {
  std::int64_t due = next_draw_;
  const std::int64_t now = Now();
  if (now < due || !next_draw_.compare_exchange_strong(
                       due, now + std::chrono::nanoseconds(kDrawInterval).count()))
    return;
  const std::lock_guard lock(mutex_);
  DrawLocked();
}

void TConsole::DrawLocked() {
  if (!shown_) return;
  const std::string line =
      std::string(kClearLine) + ProgressLine(done_bytes_, total_bytes_, done_files_, total_files_);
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
