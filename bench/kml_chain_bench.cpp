// Throughput of the conversion chain on a large generated track, against a lower bound that
// only reads the file and writes as many bytes as the chain writes, and the chain's peak memory.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "convert/convert_command.h"
#include "convert/kml_writer.h"
#include "convert/track_reader.h"
#include "platform/file_io.h"

namespace routemill {
namespace {

constexpr int kTrackLines = 1000000;

// A drive of a million records as a device writes them, CR LF after each; now and then a repeat
// of the previous record or a null position.
std::string GenerateTrack() {
  std::mt19937 random(20080703);
  std::string text;
  text.reserve(static_cast<std::size_t>(kTrackLines) * 72);
  double longitude = 3.198270, latitude = 43.330235;
  std::string previous;
  char line[160];
  for (int i = 0; i < kTrackLines; ++i) {
    if (i % 997 == 5 && !previous.empty()) {
      text += previous;
      continue;
    }
    longitude += static_cast<double>(random() % 21) * 1e-6 - 1e-5;
    latitude += static_cast<double>(random() % 21) * 1e-6 - 1e-5;
    const bool null_position = i % 4999 == 3;
    std::snprintf(line, sizeof line, "%u, %06u, %.6f, %.6f, %u.%02u, %u.%05u, 2, %u.%06u, %u\r\n",
                  (15396222u + static_cast<unsigned>(i) * 1000u) % 100000000u,
                  153036u + static_cast<unsigned>(i % 60), null_position ? 0.0 : longitude,
                  null_position ? 0.0 : latitude, static_cast<unsigned>(random() % 400),
                  static_cast<unsigned>(random() % 100), static_cast<unsigned>(random() % 80),
                  static_cast<unsigned>(random() % 100000), static_cast<unsigned>(random() % 3),
                  static_cast<unsigned>(random() % 1000000),
                  4u + static_cast<unsigned>(random() % 8));
    previous = line;
    text += previous;
  }
  return text;
}

class TrackFiles {
 public:
  static TrackFiles& Get() {
    static TrackFiles files;
    return files;
  }
  ~TrackFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::string& input() const { return input_; }
  const std::string& output() const { return output_; }
  std::int64_t input_bytes() const { return input_bytes_; }
  std::size_t output_bytes() const { return output_bytes_; }

 private:
  TrackFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kml-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
    input_ = folder_ + "/track.trk";
    output_ = folder_ + "/track.kml";
    const std::string track = GenerateTrack();
    std::ofstream(input_, std::ios::binary) << track;
    input_bytes_ = static_cast<std::int64_t>(track.size());
    const TTrackLines lines = SplitLinesOf(track);
    output_bytes_ = BuildKmlDocument(Settings(), SelectTrackPoints(lines.Lines, Mode())).size();
  }
  static TTrackLines SplitLinesOf(const std::string& text) {
    TTrackLines lines;
    lines.Lines = SplitTrackLines(text);
    return lines;
  }

  std::string folder_, input_, output_;
  std::int64_t input_bytes_ = 0;
  std::size_t output_bytes_ = 0;

 public:
  TConversionSettings Settings() const {
    TConversionSettings settings;
    settings.ExportHeight = true;
    settings.InputFile = input_;
    settings.OutputFile = output_;
    return settings;
  }
  static THeightMode Mode() { return THeightMode::hmAltitude; }
};

void BM_LowerBoundReadAndWrite(benchmark::State& state) {
  const TrackFiles& files = TrackFiles::Get();
  for (auto _ : state) {
    std::string bytes = ReadWholeFile(files.input());
    bytes.resize(files.output_bytes());
    if (WriteFileAtomically(files.output(), bytes) != 0) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(state.iterations() * files.input_bytes());
}

void BM_ReadAndSelect(benchmark::State& state) {
  const TrackFiles& files = TrackFiles::Get();
  for (auto _ : state) {
    const TTrackLines lines = ReadTrackLines(files.input());
    benchmark::DoNotOptimize(SelectTrackPoints(lines.Lines, TrackFiles::Mode()));
  }
  state.SetBytesProcessed(state.iterations() * files.input_bytes());
}

void BM_Build(benchmark::State& state) {
  const TrackFiles& files = TrackFiles::Get();
  const TTrackLines lines = ReadTrackLines(files.input());
  const auto points = SelectTrackPoints(lines.Lines, TrackFiles::Mode());
  const TConversionSettings settings = files.Settings();
  for (auto _ : state) benchmark::DoNotOptimize(BuildKmlDocument(settings, points));
  state.SetBytesProcessed(state.iterations() * files.input_bytes());
}

void BM_Save(benchmark::State& state) {
  const TrackFiles& files = TrackFiles::Get();
  const TTrackLines lines = ReadTrackLines(files.input());
  const std::string document =
      BuildKmlDocument(files.Settings(), SelectTrackPoints(lines.Lines, TrackFiles::Mode()));
  for (auto _ : state) SaveKmlDocument(files.output(), document);
  state.SetBytesProcessed(state.iterations() * files.input_bytes());
}

void BM_WholeChain(benchmark::State& state) {
  const TrackFiles& files = TrackFiles::Get();
  const TConversionSettings settings = files.Settings();
  for (auto _ : state) ConvertTrackFile(settings);
  state.SetBytesProcessed(state.iterations() * files.input_bytes());
  state.counters["input_MB"] = static_cast<double>(files.input_bytes()) / 1e6;
  state.counters["output_MB"] = static_cast<double>(files.output_bytes()) / 1e6;
}

// The peak resident memory of the process, in kB, from /proc/self/status.
long StatusKilobytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
  return -1;
}

// One conversion in a child process whose peak-memory mark is reset before it starts; the
// growth of the peak over the resident size before it is the chain's own peak.
void BM_WholeChainPeakMemory(benchmark::State& state) {
  const TrackFiles& files = TrackFiles::Get();
  const TConversionSettings settings = files.Settings();
  for (auto _ : state) {
    int channel[2];
    if (::pipe(channel) != 0) state.SkipWithError("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
      std::ofstream("/proc/self/clear_refs") << "5";
      const long before = StatusKilobytes("VmRSS:");
      ConvertTrackFile(settings);
      const long growth = StatusKilobytes("VmHWM:") - before;
      if (::write(channel[1], &growth, sizeof growth) != sizeof growth) ::_exit(1);
      ::_exit(0);
    }
    long growth_kb = -1;
    if (::read(channel[0], &growth_kb, sizeof growth_kb) != sizeof growth_kb) growth_kb = -1;
    ::waitpid(child, nullptr, 0);
    ::close(channel[0]);
    ::close(channel[1]);
    state.counters["peak_MB"] = static_cast<double>(growth_kb) * 1024 / 1e6;
    state.counters["peak_per_file_size"] =
        static_cast<double>(growth_kb) * 1024 / static_cast<double>(files.input_bytes());
  }
}

BENCHMARK(BM_LowerBoundReadAndWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_ReadAndSelect)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WholeChain)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WholeChainPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace routemill

BENCHMARK_MAIN();
