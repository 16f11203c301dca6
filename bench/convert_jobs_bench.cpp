// routemill-convert on 100 small tracks (2,000 lines each), with --jobs 1 and with --jobs 2, run
// alternately as whole processes. Prints the medians of each and the speed-up, and beside it what
// two threads of pure computation gain over one on this machine at the same time: on a shared
// virtual machine two cores do not always give twice the work of one.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "plain_track.h"

namespace {

namespace fs = std::filesystem;
using routemill::bench::Median;
using routemill::bench::RunChild;
using routemill::bench::WritePlainTrack;

constexpr int kRuns = 21;
constexpr int kTracks = 100;
constexpr int kTrackLines = 2000;

// Wall time of the same computation on `threads` threads at once, in milliseconds.
double TimeComputation(int threads) {
  const auto compute = [] {
    volatile std::uint64_t sum = 0;
    for (std::uint64_t i = 0; i < 20'000'000; ++i) sum = sum + i * i;
  };
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::jthread> running;
  for (int t = 0; t < threads; ++t) running.emplace_back(compute);
  running.clear();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main() {
  const fs::path folder =
      fs::temp_directory_path() / ("routemill-jobs-" + std::to_string(getpid()));
  fs::create_directories(folder / "tracks");
  fs::create_directories(folder / "out");
  for (int t = 0; t < kTracks; ++t) {
    WritePlainTrack(folder / "tracks" / ("track20090315_" + std::to_string(10000 + t) + ".trk"),
                    kTrackLines, 100000, t * 1e-3);
  }
  const std::string program = ROUTEMILL_CONVERTER;
  const auto command = [&](const char* jobs) {
    return std::vector<std::string>{program,
                                    "--no-settings",
                                    "--quiet",
                                    "--jobs",
                                    jobs,
                                    "--output",
                                    (folder / "out").string(),
                                    (folder / "tracks").string()};
  };

  RunChild(command("2"));  // the first run fills the caches
  std::vector<double> one, two, computing_one, computing_two;
  for (int run = 0; run < kRuns; ++run) {
    one.push_back(RunChild(command("1")).Ms);
    two.push_back(RunChild(command("2")).Ms);
    // Twice the work on two threads: a machine with two free cores takes as long as for one.
    computing_one.push_back(TimeComputation(1));
    computing_two.push_back(TimeComputation(2) / 2);
  }
  const double one_ms = Median(one), two_ms = Median(two);
  std::printf("tracks:                   %d of %d lines\n", kTracks, kTrackLines);
  std::printf("runs each:                %d, alternating\n", kRuns);
  std::printf("--jobs 1:                 %.1f ms (median)\n", one_ms);
  std::printf("--jobs 2:                 %.1f ms (median)\n", two_ms);
  std::printf("speed-up:                 %.2f (target at least 1.70)\n", one_ms / two_ms);
  std::printf("two threads' computation: %.2f times one thread's, meanwhile (the ceiling)\n",
              Median(computing_one) / Median(computing_two));
  fs::remove_all(folder);
  return 0;
}
