#include "cli/stop_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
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
  thread_ = std::thread([this] { Take(); });
}

TStopSignals::~TStopSignals() {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(quit_[1], &byte, 1);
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

}  // namespace routemill
