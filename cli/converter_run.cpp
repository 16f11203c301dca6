#include "cli/converter_run.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>

#include "cli/base_settings.h"
#include "cli/conversion_plan.h"
#include "cli/file_paths.h"
#include "cli/file_report.h"
#include "cli/ordered_jobs.h"
#include "cli/track_inputs.h"
#include "convert/convert_command.h"
#include "convert/output_options.h"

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

TConversionOutcome Failed(std::string error) { return {TKind::kFailed, {}, std::move(error)}; }

// Converts one track; bytes_read learns of every block read.
TConversionOutcome Convert(const TPlannedConversion& conversion, const TConverterOptions& options,
                           unsigned workers, std::function<void(std::size_t)> bytes_read) {
  if (conversion.Error) return Failed(*conversion.Error);
  if (conversion.Skip) return {TKind::kSkipped, {}, {}};
  if (const auto message = CheckConversionFiles(conversion.Settings)) return Failed(*message);
  TTrackStreamOptions stream;
  stream.Workers = workers;
  stream.BytesRead = std::move(bytes_read);
  try {
    return {
        TKind::kConverted, ConvertTrackFileWith(conversion.Settings, options.Extras, stream), {}};
  } catch (const std::exception& error) {
    return Failed(error.what());
  }
}

void Report(const TPlannedConversion& conversion, const TConversionOutcome& outcome,
            const TConverterOptions& options, TConsole& console) {
  switch (outcome.Kind) {
    case TKind::kFailed:
      console.Err(std::string(kProgram) + conversion.Input + ": " + outcome.Error);
      break;
    case TKind::kSkipped:
      if (!options.Quiet) {
        console.Err(std::string(kProgram) + conversion.Input + ": skipped, " +
                    conversion.Settings.OutputFile + " exists");
      }
      break;
    case TKind::kConverted:
      if (options.Verbose) {
        console.Out(conversion.Input + " -> " + conversion.Settings.OutputFile + ": " +
                    CountsSummary(outcome.Counts));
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
  const std::vector<TTrackInput> inputs = ListTrackInputs(options.Inputs, options.Recursive);
  const TOutputTarget target = OutputTargetOf(options.Output);
  if (target.Kind == TOutputTarget::TKind::kFile && inputs.size() > 1) {
    console.Err(std::string(kProgram) + "--output names a file, but there are " +
                std::to_string(inputs.size()) +
                " tracks: name a folder (an existing one, or a path ending in \"/\")");
    return kExitUsage;
  }
  const TBaseSettings base = LoadBaseSettings(options, environment.ProgramPath);
  const std::vector<TPlannedConversion> plan = PlanConversions(inputs, base, options, target);

  std::vector<std::uint64_t> sizes;
  for (const TPlannedConversion& conversion : plan) sizes.push_back(SizeOf(conversion));
  if (environment.ErrorsToTerminal && !options.Quiet) ShowProgressWhenWorthIt(sizes, console);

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
  if (failed == 0) return kExitConverted;
  console.Err(std::string(kProgram) + std::to_string(failed) + " of " +
              std::to_string(plan.size()) + " tracks failed");
  return kExitSomeFailed;
}

}  // namespace routemill
