// The converter on pipes and terminals: "-" for stdin and stdout, the progress bar's width and
// resizes, and a run stopped by Ctrl+C or SIGTERM.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "converter_test_fixture.h"

namespace routemill {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr std::string_view kClearLine = "\r\x1b[K";

std::string Fixture(const char* name) {
  return testing::ReadFile(std::string(ROUTEMILL_FIXTURES_DIR) + "/" + name).value();
}

// Waits until the process takes SIGINT and SIGTERM, blocked for the thread that takes them or
// caught by a handler: from then on they stop the run instead of killing it.
bool WaitUntilSignalsAreTaken(pid_t pid) {
  const unsigned long long taken = (1ull << (SIGINT - 1)) | (1ull << (SIGTERM - 1));
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
      if ((line.starts_with("SigBlk:") || line.starts_with("SigCgt:")) &&
          (std::stoull(line.substr(7), nullptr, 16) & taken) == taken)
        return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The texts drawn on the terminal: the pieces between the erasures of the line.
std::vector<std::string> Drawn(std::string_view terminal) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < terminal.size();) {
    std::size_t end = terminal.find(kClearLine, start);
    if (end == std::string_view::npos) end = terminal.size();
    if (end > start) pieces.emplace_back(terminal.substr(start, end - start));
    start = end + kClearLine.size();
  }
  return pieces;
}

TEST_F(ConverterTest, ATrackFromStdinToStdoutIsTheDocumentOfItsFile) {
  AddTrack("a.trk");
  ASSERT_EQ(Convert({"--name", "Ride", "a.trk", "-o", "a.kml"}).exit_status, 0);
  const std::string document = Read("a.kml");
  AddTrack("-/other.trk", kNullTrack);  // "-" is stdin even beside a folder of that name

  const testing::ProgramRun piped =
      Run({.arguments = {"--name", "Ride", "-", "-o", "-"}, .input = Fixture(kShortTrack)});
  EXPECT_EQ(piped.exit_status, 0);
  EXPECT_EQ(piped.out, document);
  EXPECT_THAT(piped.err, IsEmpty());

  // With -v the summary goes to stderr: stdout holds the document only.
  const testing::ProgramRun verbose =
      Run({.arguments = {"-v", "--name", "Ride", "-", "-o", "-"}, .input = Fixture(kShortTrack)});
  EXPECT_EQ(verbose.out, document);
  EXPECT_THAT(verbose.err, StartsWith("stdin -> stdout: 41 lines read, 41 points written"));

  // A file's track to stdout; stdin's track to a file and into a folder by the naming rules.
  EXPECT_EQ(Convert({"--name", "Ride", "a.trk", "-o", "-"}).out, document);
  EXPECT_EQ(
      Run({.arguments = {"--name", "Ride", "-", "-o", "b.kml"}, .input = Fixture(kShortTrack)})
          .exit_status,
      0);
  EXPECT_EQ(Read("b.kml"), document);
  std::filesystem::create_directories(Path("out"));
  EXPECT_EQ(Run({.arguments = {"-", "-o", "out/"}, .input = Fixture(kShortTrack)}).exit_status, 0);
  EXPECT_THAT(Read("out/stdin.kml"), HasSubstr("<name>stdin</name>"));
}

TEST_F(ConverterTest, DashNeedsAnOutputOneTrackForStdoutAndADateForTimes) {
  AddTrack("a.trk");
  AddTrack("b.trk");
  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* err;
  };
  const Case cases[] = {
      {{"-"}, 2, "routemill-convert: a track from stdin needs --output"},
      {{"a.trk", "b.trk", "-o", "-"}, 2, "routemill-convert: --output - writes one document"},
      {{"--time", "-", "-o", "-"}, 2, "routemill-convert: --time: the track from stdin has no"},
      {{"--time", "--date", "2008-07-03", "-", "-o", "-"}, 0, ""},
  };
  for (const Case& c : cases) {
    const testing::ProgramRun run = Run({.arguments = c.arguments, .input = Fixture(kShortTrack)});
    EXPECT_EQ(run.exit_status, c.status) << c.arguments.at(0);
    EXPECT_THAT(run.err, StartsWith(c.err)) << c.arguments.at(0);
    if (c.status == 2) {
      EXPECT_THAT(run.out, IsEmpty());
    }
  }
}

TEST_F(ConverterTest, StdinThatHoldsNoTrackLogFailsAsStdin) {
  const testing::ProgramRun run = Run({.arguments = {"-", "-o", "x.kml"}, .input = "hello\n"});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_THAT(run.err, StartsWith("routemill-convert: stdin: It is not a GoPal track log"));
  EXPECT_FALSE(Exists("x.kml"));
}

// Stopped while it waits for the rest of stdin (the tracks after it not begun, -j 1): the status
// tells the signal, nothing is written and no copy of the track is left in the temporary folder.
TEST_F(ConverterTest, CtrlCOrSigtermEndTheRunWith130Or143AndLeaveNoFile) {
  AddTrack("a.trk");
  std::filesystem::create_directories(Path("tmp"));
  for (const auto& [signal_number, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
    const std::vector<std::string> before = folder_.Entries();
    const testing::ProgramRun run = Run({.arguments = {"-j", "1", "-", "a.trk", "-o", "./"},
                                         .environment = {{"TMPDIR", Path("tmp")}},
                                         .input = Fixture(kShortTrack).substr(0, 1000),
                                         .while_running = [&](testing::RunningProgram& program) {
                                           ASSERT_TRUE(WaitUntilSignalsAreTaken(program.Pid()));
                                           program.Signal(signal_number);
                                         }});
    EXPECT_EQ(run.exit_status, status);
    EXPECT_THAT(run.out, IsEmpty());
    EXPECT_THAT(run.err, IsEmpty());
    EXPECT_EQ(folder_.Entries(), before) << "a file is left behind";
    EXPECT_TRUE(std::filesystem::is_empty(Path("tmp")));
  }
}

TEST_F(ConverterTest, TheProgressBarFitsTheTerminal) {
  AddTrack("a.trk");
  AddTrack("b.trk");
  const testing::ProgramRun run =
      Run({.arguments = {"a.trk", "b.trk"}, .terminal = true, .columns = 40});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_THAT(run.out, HasSubstr("] 100%  2/2 tracks"));
  for (const std::string& drawn : Drawn(run.out)) EXPECT_LE(drawn.size(), 39u) << drawn;
}

// A resize redraws the bar at the new width; Ctrl+C takes it away before the program ends.
TEST_F(ConverterTest, TheBarFollowsAResizeAndGoesOnCtrlC) {
  AddTrack("a.trk");
  std::filesystem::create_directories(Path("out"));
  const testing::ProgramRun run =
      Run({.arguments = {"-j", "1", "-", "a.trk", "-o", "out/"},
           .terminal = true,
           .columns = 100,
           .input = Fixture(kShortTrack).substr(0, 1000),
           .while_running = [](testing::RunningProgram& program) {
             ASSERT_TRUE(program.WaitFor("[------------------------------]   0%  0/2 tracks"));
             const std::size_t before_resize = program.PrintedBytes();
             program.Resize(30);
             EXPECT_TRUE(program.WaitFor("\r\x1b[K[----------]   0%  0/2 tracks", before_resize));
             program.Signal(SIGINT);
           }});
  EXPECT_EQ(run.exit_status, 130);
  EXPECT_THAT(run.out, EndsWith(kClearLine)) << "the bar stays after Ctrl+C";
  EXPECT_TRUE(std::filesystem::is_empty(Path("out")));
}

}  // namespace
}  // namespace routemill
