#include "cli/track_inputs.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "cli/standard_streams.h"
#include "platform/file_io.h"
#include "platform/text_helpers.h"

namespace routemill {
namespace {

namespace fs = std::filesystem;

bool IsTrackName(const std::string& name) {
  constexpr std::string_view kExtension = ".trk";
  return name.size() > kExtension.size() && EndsWithIgnoringCase(name, kExtension);
}

bool IsTrackFile(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.is_regular_file(error) && IsTrackName(entry.path().filename().string());
}

std::string FolderError(const std::error_code& error) {
  return "The folder cannot be read: " + error.message();
}

// The tracks of folder and, with recursive, of the folders below it, each with its path below
// the top folder; a folder below that cannot be read gives an entry with its error, and the
// others are taken all the same.
void CollectTracks(const fs::path& top, const fs::path& folder, bool recursive,
                   std::vector<std::pair<fs::path, TTrackInput>>& found) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  const fs::directory_iterator end;
  for (; !error && entries != end; entries.increment(error)) {
    const fs::directory_entry& entry = *entries;
    std::error_code kind;
    if (recursive && entry.is_directory(kind) && !entry.is_symlink(kind)) {
      CollectTracks(top, entry.path(), recursive, found);
    } else if (IsTrackFile(entry)) {
      found.push_back({entry.path().lexically_relative(top), {entry.path().string(), {}}});
    }
  }
  if (error) {
    found.push_back({folder.lexically_relative(top), {folder.string(), FolderError(error)}});
  }
}

std::vector<TTrackInput> InputsOfArgument(const std::string& argument, bool recursive) {
  std::error_code error;
  // "-" is stdin, even beside a folder of that name (which "./-" names).
  if (IsStandardStream(argument) || !fs::is_directory(argument, error))
    return {{argument, std::nullopt}};
  std::vector<std::pair<fs::path, TTrackInput>> found;
  CollectTracks(argument, argument, recursive, found);
  std::ranges::sort(found, {}, &std::pair<fs::path, TTrackInput>::first);
  std::vector<TTrackInput> inputs;
  for (auto& [below, input] : found) inputs.push_back(std::move(input));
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
      if (input.Error || seen.insert(FullPath(input.Path)).second) {
        inputs.push_back(std::move(input));
      }
    }
  }
  return inputs;
}

}  // namespace routemill
