// A run stopped while it writes a track: it ends with the stop's status and leaves no file, also
// where the output is written under a temporary name (file systems without unnamed files).
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/converter_run.h"
#include "platform/file_io.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

namespace fs = std::filesystem;

// The progress bar's stream: the first time it is drawn while an output is being written (a
// temporary file is in the folder), the run is stopped.
struct TStopWhileWriting {
  fs::path folder;
  TStopFlag* stop;
  std::atomic<bool> seen_temporary{false};

  static ssize_t Write(void* cookie, const char* /*bytes*/, size_t size) {
    auto& self = *static_cast<TStopWhileWriting*>(cookie);
    for (const fs::directory_entry& entry : fs::directory_iterator(self.folder)) {
      if (entry.path().filename().string().starts_with(".~rm-")) {
        self.seen_temporary = true;
        self.stop->Stop(SIGINT);
      }
    }
    return static_cast<ssize_t>(size);
  }
};

class NamedTemporaryFiles {
 public:
  NamedTemporaryFiles() { g_file_write_seams.unnamed_files = false; }
  ~NamedTemporaryFiles() { g_file_write_seams.unnamed_files = true; }
};

TEST(ConverterStopTest, AStopWhileWritingLeavesNoFileAndEndsWith130) {
  const testing::TempDir folder;
  const std::string track =
      ReadWholeFile(std::string(ROUTEMILL_FIXTURES_DIR) + "/track20080703_173036.trk");
  std::string big;
  while (big.size() < (8u << 20)) big += track;  // a few blocks of the stream
  testing::WriteFile(folder.Path("in/big.trk"), big);
  testing::WriteFile(folder.Path("in/small.trk"), track);
  fs::create_directory(folder.Path("out"));

  TStopFlag stop;
  TStopWhileWriting watcher{folder.Path("out"), &stop};
  std::FILE* bar =
      fopencookie(&watcher, "w", {nullptr, &TStopWhileWriting::Write, nullptr, nullptr});
  ASSERT_NE(bar, nullptr);
  std::setvbuf(bar, nullptr, _IONBF, 0);
  TConsole console(stdout, bar);
  TConverterOptions options;
  options.Inputs = {folder.Path("in/big.trk"), folder.Path("in/small.trk")};
  options.Output = folder.Path("out/");
  options.Source = TSettingsSource::kDefaults;
  const NamedTemporaryFiles named;
  const int status = RunConverter(options, {"", true, 2, &stop}, console);
  std::fclose(bar);

  EXPECT_TRUE(watcher.seen_temporary) << "the run was not stopped while writing";
  EXPECT_EQ(status, 130);
  EXPECT_TRUE(fs::is_empty(folder.Path("out"))) << "a file is left behind";
}

}  // namespace
}  // namespace routemill
