#pragma once
// Whether the converter's run is to stop, and why: set once (by a signal on POSIX), read by the
// work as it goes.
#include <atomic>

namespace routemill {

class TStopFlag {
 public:
  // Records the signal that stops the run (the first one counts).
  void Stop(int signal_number);
  bool Stopped() const { return signal_.load() != 0; }
  // 128 + the signal's number, as a shell gives for a program a signal ended: 130 for SIGINT,
  // 143 for SIGTERM; 0 while not stopped.
  int ExitStatus() const;
#ifndef _WIN32
  // A descriptor that becomes readable once the run is to stop, for a wait on a descriptor
  // (poll) that must end then. Windows has no such wait: its console events end the program
  // at once (cli/win32/interruption.h).
  int WakeDescriptor() const { return wake_[0]; }
#endif

  TStopFlag();
  ~TStopFlag();
  TStopFlag(const TStopFlag&) = delete;
  TStopFlag& operator=(const TStopFlag&) = delete;

 private:
  void Wake();

  std::atomic<int> signal_{0};
#ifndef _WIN32
  int wake_[2] = {-1, -1};
#endif
};

}  // namespace routemill
