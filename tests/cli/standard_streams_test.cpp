// "-" as the track (stdin) and as the output (stdout): what a run takes, and how it is named.
#include "cli/standard_streams.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "convert/document_output.h"
#include "settings/settings_keys.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::HasSubstr;
using TKind = TOutputTarget::TKind;

TEST(StandardStreamsTest, DashUsesNeedAnOutputOneTrackForStdoutAndADateForTimes) {
  struct Case {
    std::vector<std::string> inputs;
    std::optional<std::string> output;
    bool time;
    bool date;
    std::size_t tracks;
    const char* problem;  // "" for none
  };
  const Case cases[] = {
      {{"-"}, "a.kml", false, false, 1, ""},
      {{"-"}, "-", false, false, 1, ""},
      {{"-", "b.trk"}, "out/", false, false, 2, ""},
      {{"a.trk"}, "-", false, false, 1, ""},
      {{"-"}, std::nullopt, false, false, 1, "needs --output"},
      {{"a.trk", "b.trk"}, "-", false, false, 2, "but there are 2 tracks"},
      {{"-"}, "-", true, false, 1, "give --date"},
      {{"-"}, "-", true, true, 1, ""},
      {{"a.trk"}, "-", true, false, 1, ""},  // the date comes from the file's name
  };
  for (const Case& c : cases) {
    TConverterOptions options;
    options.Inputs = c.inputs;
    options.Output = c.output;
    options.Extras.Time = c.time;
    if (c.date) options.Extras.Date = TTrackDate{2008, 7, 3};
    const auto problem = StandardStreamProblem(options, OutputTargetOf(c.output), c.tracks);
    if (*c.problem == '\0') {
      EXPECT_FALSE(problem.has_value()) << *problem;
      continue;
    }
    EXPECT_THAT(problem.value_or(""), HasSubstr(c.problem)) << c.inputs.at(0);
  }
}

TEST(StandardStreamsTest, MessagesCallTheStreamsStdinAndStdout) {
  EXPECT_EQ(ShownTrackName("-"), "stdin");
  EXPECT_EQ(ShownTrackName("a.trk"), "a.trk");
  EXPECT_EQ(ShownOutputName(std::string(kStandardOutputPath)), "stdout");
  EXPECT_EQ(ShownOutputName("-"), "-");  // a file of that name, given as ./-
}

// The naming rules name the track from stdin "stdin"; stdout is one output, never skipped.
TEST(StandardStreamsTest, APlanNamesTheTrackFromStdinAndWritesStdoutEvenWithNoClobber) {
  const TBaseSettings base{DefaultSettings(), std::nullopt};
  const TTrackInput inputs[] = {{"-", std::nullopt}};
  TConverterOptions options;
  options.NoClobber = true;
  const TOutputTarget folder{TKind::kFolder, "out/"};
  EXPECT_EQ(PlanConversions(inputs, base, options, folder).at(0).Settings.OutputFile,
            "out/stdin.kml");
  const TOutputTarget stdout_target = OutputTargetOf("-");
  EXPECT_EQ(stdout_target.Kind, TKind::kStdout);
  const TPlannedConversion to_stdout = PlanConversions(inputs, base, options, stdout_target).at(0);
  EXPECT_EQ(to_stdout.Settings.OutputFile, kStandardOutputPath);
  EXPECT_FALSE(to_stdout.Skip) << "stdout is always there";
  EXPECT_EQ(to_stdout.Settings.InputFile, "stdin");
}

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
