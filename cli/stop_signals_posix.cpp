/*
 * Turns SIGINT and SIGTERM into a set TStopFlag in two ways. TStopSignals blocks them and reads
 * them from a signalfd on its own thread, which then runs the callbacks; TStopHandlers installs a
 * handler that reaches the flag through a global pointer. In both, a signal that finds the flag
 * already set ends the process through _exit with the first signal's status.
 */
#include "cli/stop_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <iterator>
#include <system_error>

namespace routemill {
namespace {

void MakePipe(int (&ends)[2]) {
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
}

void CloseBoth(int (&ends)[2]) {
  for (int& end : ends) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

// The flag of the TStopHandlers in place.
std::atomic<TStopFlag*> g_handled_flag{nullptr};
static_assert(std::atomic<TStopFlag*>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the signal handler reads them");

extern "C" void StopOnSignal(int signal_number) {
  TStopFlag* const flag = g_handled_flag.load();
  if (flag == nullptr) return;
  if (flag->Stopped()) ::_exit(flag->ExitStatus());
  // Stop may write to the wake pipe, which can change errno under the interrupted code.
  const int saved_errno = errno;
  flag->Stop(signal_number);
  errno = saved_errno;
}

}  // namespace

TStopSignals::TStopSignals(TStopFlag& flag, TSignalActions actions)
    : flag_(flag), actions_(std::move(actions)) {
  sigemptyset(&signals_);
  for (const int signal_number : {SIGINT, SIGTERM, SIGWINCH}) sigaddset(&signals_, signal_number);
  if (const int error = ::pthread_sigmask(SIG_BLOCK, &signals_, &previous_mask_))
    throw std::system_error(error, std::generic_category());
  signal_fd_ = ::signalfd(-1, &signals_, SFD_CLOEXEC);
  if (signal_fd_ < 0) throw std::system_error(errno, std::generic_category());
  MakePipe(quit_);
  // Started last: Take polls both descriptors from its first step, and the thread inherits the
  // mask blocked above.
  thread_ = std::thread([this] { Take(); });
}

TStopSignals::~TStopSignals() {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(quit_[1], &byte, 1);
  // The join comes before the closing, as Take polls these descriptors until it returns.
  thread_.join();
  ::close(signal_fd_);
  CloseBoth(quit_);
  ::pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
}

void TStopSignals::Take() {
  pollfd polled[2] = {{signal_fd_, POLLIN, 0}, {quit_[0], POLLIN, 0}};
  for (;;) {
    if (::poll(polled, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Looked at before the signalfd, so the destructor's byte ends the loop even when a signal is
    // waiting too.
    if (polled[1].revents != 0) return;
    signalfd_siginfo info{};
    if (::read(signal_fd_, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) continue;
    const int signal_number = static_cast<int>(info.ssi_signo);
    if (signal_number == SIGWINCH) {
      if (actions_.Resized) actions_.Resized();
    } else if (flag_.Stopped()) {
      ::_exit(flag_.ExitStatus());
    } else {
      flag_.Stop(signal_number);
      if (actions_.Stopping) actions_.Stopping();
    }
  }
}

TStopHandlers::TStopHandlers(TStopFlag& flag) {
  // Set before the handlers go in, and cleared only once the old ones are back, as the handler
  // does nothing without it.
  g_handled_flag = &flag;
  struct sigaction action {};
  action.sa_handler = StopOnSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  // Both signals are held back while the handler runs, so a SIGTERM cannot cut in between its test
  // of the flag and Stop for a SIGINT.
  for (const int signal_number : kStopSignals) sigaddset(&action.sa_mask, signal_number);
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
    if (::sigaction(kStopSignals[i], &action, &previous_[i]) != 0)
      throw std::system_error(errno, std::generic_category());
  }
}

TStopHandlers::~TStopHandlers() {
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
    ::sigaction(kStopSignals[i], &previous_[i], nullptr);
  g_handled_flag = nullptr;
}

}  // namespace routemill
