/*
 * Holds the first stop signal in one atomic, wakes a waiter when it arrives, and derives the exit
 * status from it.
 */
#include "cli/stop_flag.h"

namespace routemill {

void TStopFlag::Stop(int signal_number) {
  int none = 0;
  if (signal_.compare_exchange_strong(none, signal_number)) Wake();
}

int TStopFlag::ExitStatus() const {
  const int signal_number = signal_.load();
  return signal_number == 0 ? 0 : 128 + signal_number;
}

}  // namespace routemill
