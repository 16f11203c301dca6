#pragma once
// The converter's texts on the terminal: lines on stdout and stderr, and on stderr a progress bar
// that stays below them, as wide as the terminal (ProgressLine). Every call may come from any
// thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "cli/progress_bar.h"

namespace routemill {

class TConsole {
 public:
  // Puts text on a stream at once; the default writes its bytes as they are and flushes. False
  // when not all of it was written (errno says why where it was set).
  using TWrite = bool (*)(std::FILE* stream, std::string_view text);
  static bool WriteBytes(std::FILE* stream, std::string_view text);

  TConsole(std::FILE* out, std::FILE* err, TWrite write = WriteBytes)
      : out_(out), err_(err), write_(write) {}

  // Shows the bar from now on, for this many bytes in this many files.
  void ShowProgress(std::uint64_t total_bytes, std::size_t total_files);
  void AddBytes(std::uint64_t bytes);
  void FileDone();
  // Takes the bar away for good: it is not shown again.
  void EndProgress();
  // The terminal's width from now on (0: not known); redraws the bar.
  void SetColumns(int columns);

  // Writes the text and a line break.
  void Out(std::string_view line) { WriteLine(out_, line); }
  // The error (errno) of the first write to stdout that failed, or 0.
  int OutError() const { return out_error_; }
  void Err(std::string_view line) { WriteLine(err_, line); }

 private:
  void WriteLine(std::FILE* stream, std::string_view line);
  void DrawLocked();
  void ClearLocked();
  void DrawIfDue();

  std::FILE* out_;
  std::FILE* err_;
  TWrite write_;
  std::mutex mutex_;
  bool shown_ = false;
  bool ended_ = false;
  int columns_ = 0;
  std::uint64_t total_bytes_ = 0;
  std::size_t total_files_ = 0;
  std::atomic<std::uint64_t> done_bytes_{0};
  std::atomic<std::size_t> done_files_{0};
  std::atomic<std::int64_t> next_draw_{0};  // steady clock, in nanoseconds
  int out_error_ = 0;
};

}  // namespace routemill
