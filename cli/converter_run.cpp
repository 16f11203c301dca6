/*
 * Runs the converter from parsed options to exit status. The tracks are listed and the output is
 * checked first, so a usage error ends the run before settings are loaded or a track is converted.
 * The plan and the list of sizes are then complete and shared by index among the jobs. A job hands
 * back its outcome instead of printing it; a second callback counts failures and prints. The stop
 * flag is looked at before a track, at each block read and before each report. A merge leaves this
 * path at once.
 */
#include "cli/converter_run.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "cli/base_settings.h"
#include "cli/conversion_plan.h"
#include "cli/file_paths.h"
#include "cli/file_report.h"
#include "cli/merge_run.h"
#include "cli/ordered_jobs.h"
#include "cli/standard_streams.h"
#include "cli/track_inputs.h"
#include "cli/track_log_check.h"
#include "convert/convert_command.h"
#include "convert/document_output.h"
#include "extras/output_options.h"

namespace routemill {
namespace {

// A single track this large shows a progress bar.
constexpr std::uint64_t kLargeTrackBytes = 32u << 20;

using TKind = TConversionOutcome::TKind;

// Zero stands for an unknown size as well as an empty file. An error is dropped here because the
// size serves only the progress display; the conversion itself finds out what is wrong with the
// file.
std::uint64_t SizeOf(const TPlannedConversion& conversion) {
  if (IsStandardStream(conversion.Input)) return 0;  // not known before it is read
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(FileSystemPath(conversion.Input), error);
  return error ? 0 : size;
}

// A path that is missing or cannot be examined gives false, so that case is left to the checks
// that follow. Links are followed: one to a regular file passes.
bool IsThereButNoRegularFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(FileSystemPath(path), error);
  return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

// A usage error for an output folder that is not there: checked once, not for each track.
std::optional<std::string> OutputFolderProblem(const TOutputTarget& target) {
  if (target.Kind != TOutputTarget::TKind::kFolder) return std::nullopt;
  std::error_code error;
  if (std::filesystem::is_directory(FileSystemPath(target.Path), error)) return std::nullopt;
  // With a trailing slash the system looks for a folder, so "out/" would seem missing even where a
  // plain file "out" stands. Without the slash that case is told apart: "is not a folder". A lone
  // "/" is kept.
  std::string bare = target.Path;
  while (bare.size() > 1 && bare.ends_with('/')) bare.pop_back();
  return "--output: the folder '" + target.Path + "' " +
         (std::filesystem::exists(FileSystemPath(bare), error) ? "is not a folder" : "does not exist");
}

// The usage error of the output for the run's tracks, or nothing.
std::optional<std::string> UsageProblem(const TConverterOptions& options,
                                        const TOutputTarget& target, std::size_t tracks) {
  if (target.Kind == TOutputTarget::TKind::kFile && tracks > 1) {
    return "--output names a file, but there are " + std::to_string(tracks) +
           " tracks: name a folder (an existing one, or a path ending in \"/\")";
  }
  if (auto problem = StandardStreamProblem(options, target, tracks)) return problem;
  return OutputFolderProblem(target);
}

TConversionOutcome Failed(std::string error) { return {TKind::kFailed, {}, std::move(error)}; }

// Converts the track of settings, a file by now.
TConversionOutcome ConvertFile(const TConversionSettings& settings,
                               const TConverterOptions& options, TTrackStreamOptions stream) {
  // This comes before anything that reads the file, since the record check and the conversion both
  // start from its path, and the bytes of a pipe can be read only once.
  if (IsThereButNoRegularFile(settings.InputFile)) return Failed("It is not a regular file.");
  if (const auto message = CheckConversionFiles(settings)) return Failed(*message);
  try {
    // Checked before the conversion begins, so a file that is no track log is refused without
    // calling it.
    if (!IsEmptyOrHoldsATrackRecord(settings.InputFile)) {
      return Failed("It is not a GoPal track log: no line is a track record.");
    }
    TConversionOutcome outcome{TKind::kConverted, {}, {}, {}};
    // The figures are asked for only with --summary; otherwise the null pointer stands for "not
    // wanted" and outcome.Figures stays at its defaults.
    outcome.Counts = ConvertTrackFileWith(settings, options.Extras, stream,
                                          options.Summary ? &outcome.Figures : nullptr);
    return outcome;
  } catch (const std::exception& error) {
    return Failed(ErrorMessage(error));
  }
}

// Converts one track; bytes_read learns of every block read. Once stop is set, it leaves the
// track (its outcome then is not reported).
TConversionOutcome Convert(const TPlannedConversion& conversion, const TConverterOptions& options,
                           unsigned workers, const TStopFlag& stop,
                           std::function<void(std::size_t)> bytes_read) {
  if (conversion.Error) return Failed(*conversion.Error);
  if (conversion.Skip) return {TKind::kSkipped, {}, {}};
  TTrackStreamOptions stream;
  stream.Workers = workers;
  // Throwing is the way out of the middle of a track: the exception ends in the catch of
  // ConvertFile and becomes a failed outcome, which RunConverter drops once the flag is set.
  stream.BytesRead = [&stop, bytes_read = std::move(bytes_read)](std::size_t bytes) {
    if (stop.Stopped()) throw std::runtime_error("stopped");
    bytes_read(bytes);
  };
  if (!IsStandardStream(conversion.Input)) return ConvertFile(conversion.Settings, options, stream);
  try {
    // Standard input is turned into a file first, because ConvertFile works on a path. The object
    // must outlive the ConvertFile call below, which uses its path.
    const TStdinTrack track(stop);
    if (track.Path().empty()) return Failed("stopped");
    // A copy, since the plan is const and shared by the jobs; only the input path differs.
    TConversionSettings settings = conversion.Settings;
    settings.InputFile = track.Path();
    return ConvertFile(settings, options, stream);
  } catch (const std::exception& error) {
    return Failed(error.what());
  }
}

void Report(const TPlannedConversion& conversion, const TConversionOutcome& outcome,
            const TConverterOptions& options, TConsole& console) {
  switch (outcome.Kind) {
    case TKind::kFailed:
      console.Err(FailureLine(ShownTrackName(conversion.Input), outcome.Error));
      break;
    case TKind::kSkipped:
      if (options.Verbose)
        console.Err(SkippedLine(ShownTrackName(conversion.Input), conversion.Settings.OutputFile));
      break;
    case TKind::kConverted: {
      // Without --summary or --verbose a converted track prints nothing. With both, the summary
      // row wins.
      if (!options.Summary && !options.Verbose) break;
      const std::string& output = conversion.Settings.OutputFile;
      const bool simplified = options.Extras.SimplifyMetres.has_value();
      const std::string line =
          options.Summary ? SummaryRow(ShownTrackName(conversion.Input), outcome.Figures,
                                       outcome.Counts, simplified)
                          : ConvertedLine(ShownTrackName(conversion.Input),
                                          ShownOutputName(output), outcome.Counts, simplified);
      // The document may be what stdout carries: then the line goes with the messages.
      IsStandardOutputPath(output) ? console.Err(line) : console.Out(line);
      break;
    }
  }
}

// A bar for more than one track, or for a large one.
void ShowProgressWhenWorthIt(const std::vector<std::uint64_t>& sizes, TConsole& console) {
  // Two tiny tracks show a bar, a single one of 10 MiB does not, and a single one of exactly 32
  // MiB does. A lone track from stdin has size 0 and so shows none.
  const bool large = std::ranges::any_of(sizes, [](auto size) { return size >= kLargeTrackBytes; });
  if (sizes.size() <= 1 && !large) return;
  std::uint64_t total = 0;
  for (const std::uint64_t size : sizes) total += size;
  console.ShowProgress(total, sizes.size());
}

// Threads that match the lines of one track: all cores for one track at a time, else a share.
unsigned StreamWorkers(unsigned jobs, std::size_t tracks, unsigned cores) {
  // With 4 jobs, 2 tracks and 8 cores, 2 tracks run at once with 4 threads each. With 8 jobs, 20
  // tracks and 4 cores, 4 / 8 gives 0, which is raised to 1, because 0 is the value for one track
  // at a time. The early return also keeps an empty plan from dividing by zero.
  const std::size_t at_once = std::min<std::size_t>(jobs, tracks);
  if (at_once <= 1) return 0;
  return std::max(1u, static_cast<unsigned>(cores / at_once));
}

}  // namespace

int RunConverter(const TConverterOptions& options, const TConverterEnvironment& environment,
                 TConsole& console) {
  if (options.Merge) return RunMerge(options, environment, console);
  const std::vector<TTrackInput> inputs = ListTrackInputs(options.Inputs, options.Recursive);
  const TOutputTarget target = OutputTargetOf(options.Output);
  if (const auto problem = UsageProblem(options, target, inputs.size())) {
    console.Err(std::string(kProgramPrefix) + *problem);
    return kExitUsage;
  }
  const TBaseSettings base = LoadBaseSettings(options, environment.ProgramPath);
  const std::vector<TPlannedConversion> plan = PlanConversions(inputs, base, options, target);

  std::vector<std::uint64_t> sizes;
  // One size for each planned conversion, in the same order: the jobs use one index for both
  // lists.
  for (const TPlannedConversion& conversion : plan) sizes.push_back(SizeOf(conversion));
  if (environment.ErrorsToTerminal && !options.Quiet) ShowProgressWhenWorthIt(sizes, console);

  if (options.Summary) {
    const std::string header = SummaryHeader(options.Extras.SimplifyMetres.has_value());
    // The header goes the way of the rows in Report: to stderr when the document takes stdout.
    target.Kind == TOutputTarget::TKind::kStdout ? console.Err(header) : console.Out(header);
  }
  // Stands in for an absent flag, so that the code below need not test for null. It is static and
  // outlives the run.
  static const TStopFlag kNeverStopped;
  const TStopFlag& stop = environment.Stop ? *environment.Stop : kNeverStopped;
  const unsigned workers = StreamWorkers(options.Jobs, plan.size(), environment.Cores);
  std::size_t failed = 0;
  RunInOrder(
      plan.size(), options.Jobs,
      [&](std::size_t i) {
        if (stop.Stopped()) return Failed("stopped");
        std::uint64_t read = 0;
        // The total counted such a track as 0 bytes, so its blocks must not be added to the
        // progress either.
        const bool sized = sizes[i] > 0;  // a track from stdin counts as a file only
        TConversionOutcome outcome =
            Convert(plan[i], options, workers, stop, [&](std::size_t bytes) {
              read += bytes;
              if (sized) console.AddBytes(bytes);
            });
        // A track of 1000 bytes that failed after 400 adds the other 600, and a skipped one adds
        // its whole size, so the bar still reaches its total. The comparison also guards the
        // unsigned subtraction when a file has grown since it was measured.
        if (read < sizes[i]) console.AddBytes(sizes[i] - read);  // a track left or cut short
        console.FileDone();
        return outcome;
      },
      [&](std::size_t i, const TConversionOutcome& outcome) {
        if (stop.Stopped()) return;
        // A plain counter, so this callback must not run on two threads at once.
        if (outcome.Kind == TKind::kFailed) ++failed;
        Report(plan[i], outcome, options, console);
      });
  console.EndProgress();
  // The stop outranks the other results: neither a stdout error nor the number of failures is told
  // after it.
  if (stop.Stopped()) return stop.ExitStatus();
  // Lines lost on stdout fail the run even when every track was converted.
  if (const int error = console.OutError()) {
    console.Err(std::string(kProgramPrefix) + "cannot write to stdout: " + std::strerror(error));
    return kExitSomeFailed;
  }
  if (failed == 0) return kExitConverted;
  // The total is the whole plan, skipped tracks included: 1 failed, 1 skipped and 3 converted give
  // "1 of 5 tracks failed".
  console.Err(std::string(kProgramPrefix) + std::to_string(failed) + " of " +
              std::to_string(plan.size()) + " tracks failed");
  return kExitSomeFailed;
}

}  // namespace routemill
