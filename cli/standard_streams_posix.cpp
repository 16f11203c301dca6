// The POSIX reading of stdin and the terminal's width.
#include "cli/standard_streams.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "cli/quoted_name.h"
#include "platform/file_io.h"

namespace routemill {
namespace {

constexpr std::size_t kCopyBlockBytes = std::size_t{1} << 20;

std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

[[noreturn]] void Fail(const std::string& what, int error_code) {
  throw std::runtime_error(what + ": " + SystemReason(error_code));
}

// An unnamed file in the folder, else one whose name is removed at once: either way it goes
// with its last descriptor.
int UnnamedFile(const std::string& folder) {
  const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (unnamed >= 0) return unnamed;
  std::string name = folder + "/.~rm-stdin-XXXXXX";
  const int named = ::mkostemp(name.data(), O_CLOEXEC);
  if (named < 0) return -1;
  ::unlink(name.c_str());
  return named;
}

int WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

// Waits until stdin has bytes (or its end) or the run stops; false on stopping.
bool WaitForStdin(const TStopFlag& stop) {
  pollfd polled[2] = {{STDIN_FILENO, POLLIN, 0}, {stop.WakeDescriptor(), POLLIN, 0}};
  while (::poll(polled, 2, -1) < 0) {
    if (errno != EINTR) Fail("cannot read stdin", errno);
  }
  return polled[1].revents == 0;
}

// Copies stdin into copy to its end; false when the run stops first.
bool CopyStdin(int copy, const std::string& folder, const TStopFlag& stop) {
  std::vector<char> block(kCopyBlockBytes);
  for (;;) {
    if (!WaitForStdin(stop)) return false;
    const ssize_t got = ::read(STDIN_FILENO, block.data(), block.size());
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      Fail("cannot read stdin", errno);
    }
    if (got == 0) return true;
    if (const int error = WriteAll(copy, block.data(), static_cast<std::size_t>(got)))
      Fail("cannot keep stdin's track in " + QuotedNameInQuotes(folder), error);
  }
}

}  // namespace

TStdinTrack::TStdinTrack(const TStopFlag& stop) {
  struct stat info {};
  if (::fstat(STDIN_FILENO, &info) != 0) Fail("cannot read stdin", errno);
  if (S_ISREG(info.st_mode)) {
    path_ = "/proc/self/fd/0";
    return;
  }
  const std::string folder = TemporaryFolder();
  copy_ = UnnamedFile(folder);
  if (copy_ < 0) Fail("cannot keep stdin's track in " + QuotedNameInQuotes(folder), errno);
  if (CopyStdin(copy_, folder, stop)) path_ = "/proc/self/fd/" + std::to_string(copy_);
}

TStdinTrack::~TStdinTrack() {
  if (copy_ >= 0) ::close(copy_);
}

int TerminalColumns(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

}  // namespace routemill
