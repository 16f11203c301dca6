/*
 * Gives the standard streams readable names for messages and finds the combinations of options
 * that "-" does not allow.
 */
#include "cli/standard_streams.h"

#include <algorithm>

#include "convert/document_output.h"

namespace routemill {

std::string ShownTrackName(const std::string& argument) {
  return IsStandardStream(argument) ? std::string(kStdinName) : argument;
}

std::string ShownOutputName(const std::string& path) {
  return IsStandardOutputPath(path) ? std::string(kStdoutName) : path;
}

std::optional<std::string> StandardStreamProblem(const TConverterOptions& options,
                                                 const TOutputTarget& target, std::size_t tracks) {
  // Tested before the inputs are looked at, because it holds for tracks from files as well.
  if (target.Kind == TOutputTarget::TKind::kStdout && tracks > 1) {
    return "--output - writes one document to stdout, but there are " + std::to_string(tracks) +
           " tracks";
  }
  // The two rules below apply as soon as one input is "-", even among ordinary files. The first
  // problem found is the one returned, so a missing --output is named before a missing --date.
  if (std::ranges::none_of(options.Inputs,
                           [](const auto& input) { return IsStandardStream(input); }))
    return std::nullopt;
  if (!options.Output)
    return "a track from stdin needs --output: a file, a folder, or - for stdout";
  if (options.Extras.Time && !options.Extras.Date)
    return "--time: the track from stdin has no file name to take its date from: give --date";
  return std::nullopt;
}

}  // namespace routemill
