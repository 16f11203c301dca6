// Automatic mode from process start to exit on a 36,000-line track file, against the bare start
// and exit of a minimal Qt Widgets program, both run in the same way and alternately. Prints the
// medians of each and their ratio.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "plain_track.h"

namespace {

namespace fs = std::filesystem;
using routemill::bench::Median;
using routemill::bench::RunChild;
using routemill::bench::WritePlainTrack;

constexpr int kRuns = 20;
constexpr int kTrackLines = 36000;

}  // namespace

int main() {
  const fs::path folder =
      fs::temp_directory_path() / ("routemill-startup-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path program = folder / "routemill";
  fs::copy_file(ROUTEMILL_EXECUTABLE, program);
  fs::copy_file(ROUTEMILL_QT_FACE, folder / "routemill-qt.so");
  const fs::path track = folder / "track20090315_74213.trk";
  WritePlainTrack(track, kTrackLines, 153036, 0);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  const fs::path runtime = folder / "runtime";
  fs::create_directory(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

  std::vector<double> automatic, bare;
  for (int run = 0; run < kRuns; ++run) {
    automatic.push_back(RunChild({program.string(), "auto", track.string()}).Ms);
    bare.push_back(RunChild({BARE_QT_APP}).Ms);
  }
  const bool converted = fs::exists(folder / "track20090315_74213.kml");
  const double automatic_ms = Median(automatic), bare_ms = Median(bare);
  std::printf("track lines:                  %d\n", kTrackLines);
  std::printf("runs each:                    %d\n", kRuns);
  std::printf("bare Qt Widgets start+exit:   %.1f ms (median)\n", bare_ms);
  std::printf("routemill auto start+exit:    %.1f ms (median)%s\n", automatic_ms,
              converted ? "" : "  -- NO OUTPUT WRITTEN");
  std::printf("ratio:                        %.2f (target at most 0.80)\n", automatic_ms / bare_ms);
  fs::remove_all(folder);
  return converted ? 0 : 1;
}
