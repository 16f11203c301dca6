/*
 * Turns the arguments into one list of tracks: InputsOfArgument expands a folder or passes another
 * argument through, and ListTrackInputs joins the results in argument order, dropping repeated
 * tracks. Failures travel in the same list as entries with Error set, so one unreadable folder
 * does not keep the others from being listed.
 */
#include "cli/track_inputs.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "cli/file_paths.h"
#include "cli/standard_streams.h"
#include "platform/file_io.h"
#include "platform/text_helpers.h"

namespace routemill {
namespace {

namespace fs = std::filesystem;

bool IsTrackName(const std::string& name) {
  constexpr std::string_view kExtension = ".trk";
  // Something must stand before the extension: ".trk" (4 characters) is refused, "a.trk" (5) is
  // taken.
  return name.size() > kExtension.size() && EndsWithIgnoringCase(name, kExtension);
}

std::vector<TTrackInput> InputsOfArgument(const std::string& argument, bool recursive) {
  std::error_code error;
  const fs::path folder = FileSystemPath(argument);
  // "-" is stdin, even beside a folder of that name (which "./-" names).
  if (IsStandardStream(argument) || !fs::is_directory(folder, error))
    return {{argument, std::nullopt}};
  std::vector<TListedFile> listed = RegularFilesBelow(folder, recursive);
  std::ranges::sort(listed, {}, &TListedFile::Below);
  std::vector<TTrackInput> inputs;
  for (const TListedFile& file : listed) {
    // An empty Below stands for the folder itself; joining it with "/" would add a trailing
    // separator.
    const std::string path = PathText(file.Below.empty() ? folder : folder / file.Below);
    if (file.Error) {
      inputs.push_back({path, "The folder cannot be read: " + file.Error.message()});
    } else if (IsTrackName(PathText(file.Below.filename()))) {
      inputs.push_back({path, std::nullopt});
    }
  }
  if (inputs.empty()) return {{argument, "The folder holds no track files (*.trk)."}};
  return inputs;
}

}  // namespace

std::vector<TTrackInput> ListTrackInputs(const std::vector<std::string>& arguments,
                                         bool recursive) {
  std::vector<TTrackInput> inputs;
  std::set<std::string> seen;
  for (const std::string& argument : arguments) {
    for (TTrackInput& input : InputsOfArgument(argument, recursive)) {
      // An entry with an error passes without touching seen, so a folder that fails is reported
      // each time it is named.
      if (input.Error || seen.insert(PathKey(input.Path)).second) {
        inputs.push_back(std::move(input));
      }
    }
  }
  return inputs;
}

}  // namespace routemill
