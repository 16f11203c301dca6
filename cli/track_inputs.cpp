#include "cli/track_inputs.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "cli/file_paths.h"
#include "platform/file_io.h"
#include "platform/text_helpers.h"

namespace routemill {
namespace {

namespace fs = std::filesystem;

bool IsTrackName(const std::string& name) {
  constexpr std::string_view kExtension = ".trk";
  return name.size() > kExtension.size() && EndsWithIgnoringCase(name, kExtension);
}

// The tracks of one folder, sorted by their paths below it; throws fs::filesystem_error when the
// folder cannot be read.
std::vector<fs::path> TracksOfFolder(const fs::path& folder, bool recursive) {
  std::vector<fs::path> below;
  for (fs::path& file : RegularFilesBelow(folder, recursive)) {
    if (IsTrackName(PathText(file.filename()))) below.push_back(std::move(file));
  }
  std::ranges::sort(below);
  for (fs::path& path : below) path = folder / path;
  return below;
}

std::vector<TTrackInput> InputsOfArgument(const std::string& argument, bool recursive) {
  std::error_code error;
  if (!fs::is_directory(FileSystemPath(argument), error)) return {{argument, std::nullopt}};
  try {
    std::vector<TTrackInput> inputs;
    for (const fs::path& track : TracksOfFolder(FileSystemPath(argument), recursive)) {
      inputs.push_back({PathText(track), std::nullopt});
    }
    if (inputs.empty()) return {{argument, "The folder holds no track files (*.trk)."}};
    return inputs;
  } catch (const fs::filesystem_error& failure) {
    return {{argument, "The folder cannot be read: " + failure.code().message()}};
  }
}

}  // namespace

std::vector<TTrackInput> ListTrackInputs(const std::vector<std::string>& arguments,
                                         bool recursive) {
  std::vector<TTrackInput> inputs;
  std::set<std::string> seen;
  for (const std::string& argument : arguments) {
    for (TTrackInput& input : InputsOfArgument(argument, recursive)) {
      if (input.Error || seen.insert(PathKey(input.Path)).second) {
        inputs.push_back(std::move(input));
      }
    }
  }
  return inputs;
}

}  // namespace routemill
