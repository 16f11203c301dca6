#pragma once
// The tracks that the converter's arguments name.
#include <optional>
#include <string>
#include <vector>

namespace routemill {

struct TTrackInput {
  std::string Path;                  // a track, or the argument that gave none
  std::optional<std::string> Error;  // why the argument gives no track
};

// Each argument in turn: a folder gives every file in it whose name ends in ".trk" in any letter
// case, in the order of their names (with recursive, those of its subfolders too, in the order
// of their paths below it); any other argument is taken as a track. A track named twice is taken
// once. A folder without tracks, or one that cannot be read, gives an entry with its error; with
// recursive, each folder below that cannot be read gives one of its own, in the order of the
// paths, and the tracks of the others are taken. Links to folders are not followed down.
std::vector<TTrackInput> ListTrackInputs(const std::vector<std::string>& arguments, bool recursive);

}  // namespace routemill
