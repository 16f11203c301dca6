#pragma once
// Ctrl+C, SIGTERM and terminal resizes on POSIX, taken on a thread of their own: no work is done
// in a signal handler, so what a stop or a resize does may lock and allocate.
#include <csignal>
#include <functional>
#include <thread>

#include "cli/stop_flag.h"

namespace routemill {

struct TSignalActions {
  std::function<void()> Stopping;  // after flag is set on SIGINT or SIGTERM
  std::function<void()> Resized;   // SIGWINCH
};

// Blocks SIGINT, SIGTERM and SIGWINCH in the calling thread and in every thread it starts from
// now on (so create it before any other thread), and takes them on a thread of its own (signalfd):
// the first SIGINT or SIGTERM sets flag and calls actions.Stopping; a second one ends the program
// at once with flag's exit status, for work that waits on something that never comes. Resizes
// call actions.Resized. The destructor stops the thread and unblocks the signals again.
class TStopSignals {
 public:
  TStopSignals(TStopFlag& flag, TSignalActions actions);
  ~TStopSignals();
  TStopSignals(const TStopSignals&) = delete;
  TStopSignals& operator=(const TStopSignals&) = delete;

 private:
  void Take();

  TStopFlag& flag_;
  TSignalActions actions_;
  sigset_t signals_{};
  sigset_t previous_mask_{};
  int signal_fd_ = -1;
  int quit_[2] = {-1, -1};
  std::thread thread_;
};

// Takes SIGINT and SIGTERM in a handler that only sets flag (async-signal-safe: the flag's atomic
// and its wake descriptor); a second one ends the program at once with flag's exit status. For a
// run that shows nothing on a terminal, where a stop has no bar to take away and a resize nothing
// to redraw: unlike TStopSignals it starts no thread. One at a time in a process; the destructor
// puts the previous handlers back.
class TStopHandlers {
 public:
  explicit TStopHandlers(TStopFlag& flag);
  ~TStopHandlers();
  TStopHandlers(const TStopHandlers&) = delete;
  TStopHandlers& operator=(const TStopHandlers&) = delete;

 private:
  struct sigaction previous_[2] = {};
};

}  // namespace routemill
