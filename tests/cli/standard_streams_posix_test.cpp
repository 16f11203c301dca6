// A track on stdin where stdin is a pipe: its copy, and a stop while it is read.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "cli/standard_streams.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

// Replaces stdin with the read end of a pipe while it lives.
class StdinPipe {
 public:
  StdinPipe() {
    EXPECT_EQ(::pipe2(ends_, O_CLOEXEC), 0);
    saved_ = ::dup(STDIN_FILENO);
    ::dup2(ends_[0], STDIN_FILENO);
    ::close(ends_[0]);
  }
  ~StdinPipe() {
    CloseWriteEnd();
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
  }
  void Write(std::string_view bytes) const {
    EXPECT_EQ(::write(ends_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void CloseWriteEnd() {
    if (ends_[1] >= 0) ::close(ends_[1]);
    ends_[1] = -1;
  }

 private:
  int ends_[2] = {-1, -1};
  int saved_ = -1;
};

std::string ReadPath(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A pipe is copied into a file that has no name in the temporary folder and goes with the track.
TEST(StandardStreamsTest, TheTrackOnAPipeIsReadFromAnUnnamedCopy) {
  const testing::TempDir temporary;
  ::setenv("TMPDIR", temporary.Root().c_str(), 1);
  const std::string bytes(3 << 20, 'x');  // more than one block of the copy
  StdinPipe pipe;
  std::thread writer([&] {
    pipe.Write(bytes);
    pipe.CloseWriteEnd();
  });
  const TStopFlag stop;
  {
    const TStdinTrack track(stop);
    writer.join();
    ASSERT_THAT(track.Path(), ::testing::StartsWith("/proc/self/fd/"));
    EXPECT_EQ(ReadPath(track.Path()), bytes);
    EXPECT_TRUE(temporary.Entries().empty()) << "the copy has a name";
  }
  ::unsetenv("TMPDIR");
}

// A stop ends the wait for a writer that never comes.
TEST(StandardStreamsTest, AStopEndsTheReadingOfStdin) {
  StdinPipe pipe;
  pipe.Write("1, 2, 3\n");
  TStopFlag stop;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop.Stop(SIGTERM);
  });
  const TStdinTrack track(stop);
  stopper.join();
  EXPECT_EQ(track.Path(), "");
  EXPECT_EQ(stop.ExitStatus(), 143);
}

}  // namespace
}  // namespace routemill
