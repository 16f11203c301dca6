// Throughput of the conversion chain on a large generated track, against a lower bound that
// only reads the file and writes as many bytes as the chain writes, and the chain's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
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
#include "settings/settings_keys.h"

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
    TConversionSettings settings = DefaultSettings();
    settings.ExportHeight = true;
    settings.InputFile = input_;
    settings.OutputFile = output_;
    return settings;
  }
  static THeightMode Mode() { return THeightMode::hmAltitude; }
};

// Reads the file with the same reader and writes as many bytes as it holds, with the same
// atomic write.
void BM_LowerBoundReadAndWrite(benchmark::State& state) {
  const TrackFiles& files = TrackFiles::Get();
  for (auto _ : state) {
    const TFileBytes bytes = ReadFileBytes(files.input());
    if (WriteFileAtomically(files.output(), bytes.View()) != 0) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(state.iterations() * files.input_bytes());
}

// A stricter bound: reads the file and writes only as many bytes as the chain's document has.
void BM_LowerBoundReadAndWriteDocumentSize(benchmark::State& state) {
  const TrackFiles& files = TrackFiles::Get();
  for (auto _ : state) {
    const TFileBytes bytes = ReadFileBytes(files.input());
    if (WriteFileAtomically(files.output(), bytes.View().substr(0, files.output_bytes())) != 0)
      state.SkipWithError("write failed");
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

// One conversion in a fresh process (this program started again with --chain-peak-memory), so
// that no memory left over from earlier runs hides part of the peak. It prints how far its peak
// resident size grew over the conversion.
void BM_WholeChainPeakMemory(benchmark::State& state) {
  const TrackFiles& files = TrackFiles::Get();
  for (auto _ : state) {
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() +
                                " --chain-peak-memory '" + files.input() + "' '" + files.output() +
                                "'";
    FILE* child = ::popen(command.c_str(), "r");
    long growth_kb = -1;
    if (child == nullptr || std::fscanf(child, "%ld", &growth_kb) != 1) {
      state.SkipWithError("peak-memory run failed");
    }
    if (child != nullptr) ::pclose(child);
    state.counters["peak_MB"] = static_cast<double>(growth_kb) * 1024 / 1e6;
    state.counters["peak_per_file_size"] =
        static_cast<double>(growth_kb) * 1024 / static_cast<double>(files.input_bytes());
  }
}

long PeakResidentKilobytes() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int RunChainForPeakMemory(const char* input, const char* output) {
  TConversionSettings settings = DefaultSettings();
  settings.ExportHeight = true;
  settings.InputFile = input;
  settings.OutputFile = output;
  const long before = PeakResidentKilobytes();
  ConvertTrackFile(settings);
  std::printf("%ld\n", PeakResidentKilobytes() - before);
  return 0;
}

BENCHMARK(BM_LowerBoundReadAndWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_LowerBoundReadAndWriteDocumentSize)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
BENCHMARK(BM_ReadAndSelect)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WholeChain)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WholeChainPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace routemill

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--chain-peak-memory")
    return routemill::RunChainForPeakMemory(argv[2], argv[3]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
