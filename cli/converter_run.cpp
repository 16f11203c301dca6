#include "cli/converter_run.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>

#include "cli/base_settings.h"
#include "cli/conversion_plan.h"
#include "cli/file_paths.h"
#include "cli/file_report.h"
#include "cli/merge_run.h"
#include "cli/ordered_jobs.h"
#include "cli/track_inputs.h"
#include "cli/track_log_check.h"
#include "convert/convert_command.h"
#include "extras/output_options.h"

namespace routemill {
namespace {

constexpr std::string_view kProgram = "routemill-convert: ";
// A single track this large shows a progress bar.
constexpr std::uint64_t kLargeTrackBytes = 32u << 20;

using TKind = TConversionOutcome::TKind;

std::uint64_t SizeOf(const TPlannedConversion& conversion) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(FileSystemPath(conversion.Input), error);
  return error ? 0 : size;
}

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
  std::string bare = target.Path;
  while (bare.size() > 1 && bare.ends_with('/')) bare.pop_back();
  return "--output: the folder '" + target.Path + "' " +
         (std::filesystem::exists(FileSystemPath(bare), error) ? "is not a folder" : "does not exist");
}

TConversionOutcome Failed(std::string error) { return {TKind::kFailed, {}, std::move(error)}; }

// Converts one track; bytes_read learns of every block read.
TConversionOutcome Convert(const TPlannedConversion& conversion, const TConverterOptions& options,
                           unsigned workers, std::function<void(std::size_t)> bytes_read) {
  if (conversion.Error) return Failed(*conversion.Error);
  if (conversion.Skip) return {TKind::kSkipped, {}, {}};
  if (IsThereButNoRegularFile(conversion.Input)) return Failed("It is not a regular file.");
  if (const auto message = CheckConversionFiles(conversion.Settings)) return Failed(*message);
  TTrackStreamOptions stream;
  stream.Workers = workers;
  stream.BytesRead = std::move(bytes_read);
  try {
    if (!IsEmptyOrHoldsATrackRecord(conversion.Input)) {
      return Failed("It is not a GoPal track log: no line is a track record.");
    }
    TConversionOutcome outcome{TKind::kConverted, {}, {}, {}};
    outcome.Counts = ConvertTrackFileWith(conversion.Settings, options.Extras, stream,
                                          options.Summary ? &outcome.Figures : nullptr);
    return outcome;
  } catch (const std::exception& error) {
    return Failed(ErrorMessage(error));
  }
}

void Report(const TPlannedConversion& conversion, const TConversionOutcome& outcome,
            const TConverterOptions& options, TConsole& console) {
  switch (outcome.Kind) {
    case TKind::kFailed:
      console.Err(FailureLine(conversion.Input, outcome.Error));
      break;
    case TKind::kSkipped:
      if (options.Verbose) console.Err(SkippedLine(conversion.Input, conversion.Settings.OutputFile));
      break;
    case TKind::kConverted:
      if (options.Summary) {
        console.Out(SummaryRow(conversion.Input, outcome.Figures, outcome.Counts,
                               options.Extras.SimplifyMetres.has_value()));
      } else if (options.Verbose) {
        console.Out(ConvertedLine(conversion.Input, conversion.Settings.OutputFile, outcome.Counts,
                                  options.Extras.SimplifyMetres.has_value()));
      }
      break;
  }
}

// A bar for more than one track, or for a large one.
void ShowProgressWhenWorthIt(const std::vector<std::uint64_t>& sizes, TConsole& console) {
  const bool large = std::ranges::any_of(sizes, [](auto size) { return size >= kLargeTrackBytes; });
  if (sizes.size() <= 1 && !large) return;
  std::uint64_t total = 0;
  for (const std::uint64_t size : sizes) total += size;
  console.ShowProgress(total, sizes.size());
}

// Threads that match the lines of one track: all cores for one track at a time, else a share.
unsigned StreamWorkers(unsigned jobs, std::size_t tracks, unsigned cores) {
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
  if (target.Kind == TOutputTarget::TKind::kFile && inputs.size() > 1) {
    console.Err(std::string(kProgram) + "--output names a file, but there are " +
                std::to_string(inputs.size()) +
                " tracks: name a folder (an existing one, or a path ending in \"/\")");
    return kExitUsage;
  }
  if (const auto problem = OutputFolderProblem(target)) {
    console.Err(std::string(kProgram) + *problem);
    return kExitUsage;
  }
  const TBaseSettings base = LoadBaseSettings(options, environment.ProgramPath);
  const std::vector<TPlannedConversion> plan = PlanConversions(inputs, base, options, target);

  std::vector<std::uint64_t> sizes;
  for (const TPlannedConversion& conversion : plan) sizes.push_back(SizeOf(conversion));
  if (environment.ErrorsToTerminal && !options.Quiet) ShowProgressWhenWorthIt(sizes, console);

  if (options.Summary) console.Out(SummaryHeader(options.Extras.SimplifyMetres.has_value()));
  const unsigned workers = StreamWorkers(options.Jobs, plan.size(), environment.Cores);
  std::size_t failed = 0;
  RunInOrder(
      plan.size(), options.Jobs,
      [&](std::size_t i) {
        std::uint64_t read = 0;
        TConversionOutcome outcome = Convert(plan[i], options, workers, [&](std::size_t bytes) {
          read += bytes;
          console.AddBytes(bytes);
        });
        if (read < sizes[i]) console.AddBytes(sizes[i] - read);  // a track left or cut short
        console.FileDone();
        return outcome;
      },
      [&](std::size_t i, const TConversionOutcome& outcome) {
        if (outcome.Kind == TKind::kFailed) ++failed;
        Report(plan[i], outcome, options, console);
      });
  console.EndProgress();
  if (const int error = console.OutError()) {
    console.Err(std::string(kProgram) + "cannot write to stdout: " + std::strerror(error));
    return kExitSomeFailed;
  }
  if (failed == 0) return kExitConverted;
  console.Err(std::string(kProgram) + std::to_string(failed) + " of " +
              std::to_string(plan.size()) + " tracks failed");
  return kExitSomeFailed;
}

}  // namespace routemill
