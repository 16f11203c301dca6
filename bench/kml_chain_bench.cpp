// Throughput, scaling and memory of the conversion chain on large generated tracks, against lower
// bounds that only read the file and write bytes with the conversion's reader and atomic writer.
// Prints each figure and, at the end, the ratios measured in this run:
//   kml_chain_bench [--with-30m] [Google Benchmark options]
// --with-30m adds the 30,000,000-line track (about 2.2 GB of disk) to the memory figures.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "child_process.h"
#include "convert/convert_command.h"
#include "convert/document_output.h"
#include "convert/track_stream.h"
#include "platform/file_io.h"
#include "settings/settings_keys.h"

namespace routemill {
namespace {

using bench::Median;
using bench::RunChild;

constexpr long kMillion = 1000000;

// A drive as a device writes it, CR LF after each record; now and then a repeat of the previous
// record or a null position. Written in pieces, so that tracks of gigabytes need no memory.
void GenerateTrack(const std::string& path, long lines) {
  std::mt19937 random(20080703);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  double longitude = 3.198270, latitude = 43.330235;
  char previous[160] = "";
  char line[160];
  std::string piece;
  for (long i = 0; i < lines; ++i) {
    if (i % 997 == 5 && previous[0] != '\0') {
      piece += previous;
    } else {
      longitude += static_cast<double>(random() % 21) * 1e-6 - 1e-5;
      latitude += static_cast<double>(random() % 21) * 1e-6 - 1e-5;
      const bool null_position = i % 4999 == 3;
      std::snprintf(
          line, sizeof line, "%lu, %06lu, %.6f, %.6f, %u.%02u, %u.%05u, 2, %u.%06u, %u\r\n",
          (15396222ul + static_cast<unsigned long>(i) * 1000ul) % 100000000ul,
          153036ul + static_cast<unsigned long>(i % 60), null_position ? 0.0 : longitude,
          null_position ? 0.0 : latitude, static_cast<unsigned>(random() % 400),
          static_cast<unsigned>(random() % 100), static_cast<unsigned>(random() % 80),
          static_cast<unsigned>(random() % 100000), static_cast<unsigned>(random() % 3),
          static_cast<unsigned>(random() % 1000000), 4u + static_cast<unsigned>(random() % 8));
      std::memcpy(previous, line, sizeof line);
      piece += line;
    }
    if (piece.size() > (1 << 20)) {
      std::fwrite(piece.data(), 1, piece.size(), file);
      piece.clear();
    }
  }
  std::fwrite(piece.data(), 1, piece.size(), file);
  std::fclose(file);
}

// A file of the given size made of one text repeated.
void GenerateRepeatedText(const std::string& path, const std::string& text, long bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  std::string piece;
  while (piece.size() < (1 << 20)) piece += text;
  for (long written = 0; written < bytes; written += static_cast<long>(piece.size()))
    std::fwrite(piece.data(), 1, piece.size(), file);
  std::fclose(file);
}

// The generated files, made when first asked for and removed at the end.
class BenchFiles {
 public:
  static BenchFiles& Get() {
    static BenchFiles files;
    return files;
  }
  ~BenchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::string& Track(long lines) {
    std::string& path = tracks_[lines];
    if (path.empty()) {
      path = folder_ + "/track" + std::to_string(lines) + ".trk";
      GenerateTrack(path, lines);
    }
    return path;
  }
  const std::string& Content(const std::string& name, const std::string& text) {
    std::string& path = contents_[name];
    if (path.empty()) {
      path = folder_ + "/" + name + ".trk";
      GenerateRepeatedText(path, text, 100 * kMillion);
    }
    return path;
  }
  std::string Output() const { return folder_ + "/track.kml"; }

 private:
  BenchFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kml-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
  }

  std::string folder_;
  std::map<long, std::string> tracks_;
  std::map<std::string, std::string> contents_;
};

TConversionSettings Settings(const std::string& input, const std::string& output) {
  TConversionSettings settings = DefaultSettings();
  settings.ExportHeight = true;
  settings.InputFile = input;
  settings.OutputFile = output;
  return settings;
}

std::int64_t FileSize(const std::string& path) {
  return static_cast<std::int64_t>(std::filesystem::file_size(path));
}

// The document's size, from one conversion.
std::size_t DocumentBytes(const std::string& track) {
  static std::map<std::string, std::size_t> sizes;
  std::size_t& size = sizes[track];
  if (size == 0) {
    ConvertTrackFile(Settings(track, BenchFiles::Get().Output()));
    size = static_cast<std::size_t>(FileSize(BenchFiles::Get().Output()));
  }
  return size;
}

// Reads the file as the conversion does, block by block with TFileReader, and writes the first
// bytes of it, as many as given, with the conversion's atomic writer: that writer's flush and
// replacing of the target included.
void ReadAndWrite(const std::string& input, const std::string& output, std::size_t bytes) {
  constexpr std::size_t kBlockBytes = 1 << 20;  // the conversion's default block size
  static const std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(kBlockBytes);
  TFileReader file(input);
  TAtomicFileWriter writer(output);
  while (const std::size_t read = file.Read(block.get(), kBlockBytes)) {
    const std::size_t kept = std::min(read, bytes);
    if (kept != 0) writer.Write({block.get(), kept});
    bytes -= kept;
  }
  writer.Commit();
}

// The same with the whole file read into memory at once, as the conversion read it before it
// streamed: the lower bound the first figures were taken against.
void ReadWholeAndWrite(const std::string& input, const std::string& output, std::size_t bytes) {
  const TFileBytes file = ReadFileBytes(input);
  WriteFileAtomically(output, file.View().substr(0, bytes));
}

void BM_LowerBoundReadWholeFileAndWriteDocumentSize(benchmark::State& state) {
  const std::string& track = BenchFiles::Get().Track(kMillion);
  const std::size_t document = DocumentBytes(track);
  for (auto _ : state) ReadWholeAndWrite(track, BenchFiles::Get().Output(), document);
  state.SetBytesProcessed(state.iterations() * FileSize(track));
}

void BM_LowerBoundReadAndWriteFileSize(benchmark::State& state) {
  const std::string& track = BenchFiles::Get().Track(kMillion);
  for (auto _ : state) ReadAndWrite(track, BenchFiles::Get().Output(), std::size_t(-1));
  state.SetBytesProcessed(state.iterations() * FileSize(track));
}

void BM_LowerBoundReadAndWriteDocumentSize(benchmark::State& state) {
  const std::string& track = BenchFiles::Get().Track(kMillion);
  const std::size_t document = DocumentBytes(track);
  for (auto _ : state) ReadAndWrite(track, BenchFiles::Get().Output(), document);
  state.SetBytesProcessed(state.iterations() * FileSize(track));
}

void WholeChain(benchmark::State& state, long lines, unsigned workers) {
  const std::string& track = BenchFiles::Get().Track(lines);
  const TConversionSettings settings = Settings(track, BenchFiles::Get().Output());
  TTrackStreamOptions options;
  options.Workers = workers;
  for (auto _ : state) ConvertTrackFile(settings, options);
  state.SetBytesProcessed(state.iterations() * FileSize(track));
  state.counters["input_MB"] = static_cast<double>(FileSize(track)) / 1e6;
  state.counters["output_MB"] = static_cast<double>(DocumentBytes(track)) / 1e6;
}

void BM_WholeChain1M(benchmark::State& state) { WholeChain(state, kMillion, 0); }
void BM_WholeChain1MOneWorker(benchmark::State& state) { WholeChain(state, kMillion, 1); }
void BM_WholeChain10M(benchmark::State& state) { WholeChain(state, 10 * kMillion, 0); }

// Reading and selecting alone: the points go to a sink that only counts them.
void ReadAndSelect(benchmark::State& state, long lines) {
  class CountingSink : public TTrackPointSink {
   public:
    void AddPoints(std::span<const TTrackPoint> points) override { count += points.size(); }
    std::size_t count = 0;
  };
  const std::string& track = BenchFiles::Get().Track(lines);
  for (auto _ : state) {
    TFileReader file(track);
    CountingSink sink;
    StreamTrackPoints(file, THeightMode::hmAltitude, sink);
    benchmark::DoNotOptimize(sink.count);
  }
  state.SetBytesProcessed(state.iterations() * FileSize(track));
}

BENCHMARK(BM_LowerBoundReadAndWriteFileSize)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
BENCHMARK(BM_LowerBoundReadAndWriteDocumentSize)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
BENCHMARK(BM_LowerBoundReadWholeFileAndWriteDocumentSize)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
void BM_ReadAndSelect1M(benchmark::State& state) { ReadAndSelect(state, kMillion); }
void BM_ReadAndSelect10M(benchmark::State& state) { ReadAndSelect(state, 10 * kMillion); }

BENCHMARK(BM_ReadAndSelect1M)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WholeChain1M)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WholeChain1MOneWorker)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WholeChain10M)->Unit(benchmark::kMillisecond)->MinTime(4.0)->UseRealTime();
BENCHMARK(BM_ReadAndSelect10M)->Unit(benchmark::kMillisecond)->MinTime(4.0)->UseRealTime();

// Keeps each benchmark's time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) real_ms_[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double Ms(const std::string& name) const {
    const auto found = real_ms_.find(name);
    return found == real_ms_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> real_ms_;
};

std::string Self() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// A whole conversion in a fresh process against `cat track > /dev/null`, in alternating runs:
// replacing the document of the run before (whose cached pages the system then frees), and into
// a new file.
double FreshProcessRatio() {
  const std::string& track = BenchFiles::Get().Track(kMillion);
  const std::string output = BenchFiles::Get().Output();
  const std::string document = std::to_string(DocumentBytes(track));
  std::vector<double> replacing, creating, copying_replacing, copying_creating, reading;
  for (int run = 0; run < 11; ++run) {
    replacing.push_back(RunChild({Self(), "--convert", track, output}, "/dev/null").Ms);
    std::filesystem::remove(output);
    creating.push_back(RunChild({Self(), "--convert", track, output}, "/dev/null").Ms);
    copying_replacing.push_back(
        RunChild({Self(), "--copy", track, output, document}, "/dev/null").Ms);
    std::filesystem::remove(output);
    copying_creating.push_back(
        RunChild({Self(), "--copy", track, output, document}, "/dev/null").Ms);
    reading.push_back(RunChild({"cat", track}, "/dev/null").Ms);
  }
  std::printf(
      "fresh process: conversion %.1f ms replacing the document, %.1f ms into a new file; "
      "cat > /dev/null %.1f ms (medians of 11)\n",
      Median(replacing), Median(creating), Median(reading));
  std::printf(
      "fresh process, lower bound (read the file, write the document's bytes): %.1f ms replacing "
      "the document, %.1f ms into a new file; / cat > /dev/null: %.2f and %.2f\n",
      Median(copying_replacing), Median(copying_creating),
      Median(copying_replacing) / Median(reading), Median(copying_creating) / Median(reading));
  std::printf("fresh-process conversion into a new file / cat > /dev/null: %.2f\n",
              Median(creating) / Median(reading));
  return Median(replacing) / Median(reading);
}

// The whole peak resident size of a fresh process that converts the file, as the process itself
// reads it at its end (the peak the system gives its parent also counts the memory of the parent
// that spawned it, which the child shares until it starts the program).
double PeakMegabytes(const std::string& track) {
  const std::string report = BenchFiles::Get().Output() + ".peak";
  RunChild({Self(), "--convert", track, BenchFiles::Get().Output()}, report.c_str());
  long peak_kb = 0;
  if (std::FILE* file = std::fopen(report.c_str(), "r")) {
    if (std::fscanf(file, "%ld", &peak_kb) != 1) peak_kb = 0;
    std::fclose(file);
  }
  return static_cast<double>(peak_kb) * 1024 / 1e6;
}

// The process's peak resident size in kilobytes ("VmHWM" of /proc/self/status).
long OwnPeakKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  long peak_kb = 0;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::sscanf(line, "VmHWM: %ld kB", &peak_kb) == 1) break;
  }
  std::fclose(status);
  return peak_kb;
}

void PrintPeakMemory(bool with_30m) {
  BenchFiles& files = BenchFiles::Get();
  std::vector<std::pair<std::string, std::string>> cases = {
      {"1M-line track", files.Track(kMillion)},
      {"10M-line track", files.Track(10 * kMillion)},
      {"100 MB of empty lines", files.Content("empty-lines", "\r\n")},
      {"100 MB of lines ended by CR alone", files.Content("cr-only", "1, 2, 3.5, 4.5, 5\r")},
  };
  if (with_30m) cases.push_back({"30M-line track", files.Track(30 * kMillion)});
  for (const auto& [what, track] : cases) {
    std::printf("peak memory, whole process, %s (%.0f MB): %.1f MB\n", what.c_str(),
                static_cast<double>(FileSize(track)) / 1e6, PeakMegabytes(track));
  }
}

// Converts and prints the process's peak resident size in kilobytes.
int ConvertOnce(const char* input, const char* output) {
  ConvertTrackFile(Settings(input, output));
  std::printf("%ld\n", OwnPeakKilobytes());
  return 0;
}

}  // namespace
}  // namespace routemill

int main(int argc, char** argv) {
  using namespace routemill;
  if (argc == 4 && std::string(argv[1]) == "--convert") return ConvertOnce(argv[2], argv[3]);
  if (argc == 5 && std::string(argv[1]) == "--copy") {
    ReadAndWrite(argv[2], argv[3], std::stoul(argv[4]));
    return 0;
  }
  bool with_30m = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--with-30m") {
      with_30m = true;
      std::copy(argv + i + 1, argv + argc, argv + i);
      --argc;
      break;
    }
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const double lower_bound = reporter.Ms("BM_LowerBoundReadAndWriteDocumentSize");
  const double chain = reporter.Ms("BM_WholeChain1M");
  if (lower_bound > 0 && chain > 0) {
    std::printf(
        "\nwhole chain / lower bound (read, write the document's bytes): %.2f (target at most "
        "1.25)\n",
        chain / lower_bound);
    std::printf(
        "whole chain / lower bound (the whole file read at once, the document's bytes "
        "written): %.2f\n",
        chain / reporter.Ms("BM_LowerBoundReadWholeFileAndWriteDocumentSize"));
    std::printf("whole chain / lower bound (read, write the file's bytes): %.2f\n",
                chain / reporter.Ms("BM_LowerBoundReadAndWriteFileSize"));
    std::printf("one matching thread / one per core: %.2f\n",
                reporter.Ms("BM_WholeChain1MOneWorker") / chain);
    if (reporter.Ms("BM_WholeChain10M") > 0)
      std::printf("10M-line track / 1M-line track: %.2f (target at most 10.5)\n",
                  reporter.Ms("BM_WholeChain10M") / chain);
    if (reporter.Ms("BM_ReadAndSelect10M") > 0 && reporter.Ms("BM_ReadAndSelect1M") > 0)
      std::printf("10M-line track / 1M-line track, reading and selecting alone: %.2f\n",
                  reporter.Ms("BM_ReadAndSelect10M") / reporter.Ms("BM_ReadAndSelect1M"));
    std::printf(
        "fresh-process conversion replacing the document / cat > /dev/null: %.2f "
        "(target at most 4)\n",
        FreshProcessRatio());
    PrintPeakMemory(with_30m);
  }
  return 0;
}
