// The tracks that the arguments name: files as they are, folders by their *.trk files.
#include "cli/track_inputs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::ElementsAre;

class TrackInputsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"trips/b.trk", "trips/A.TRK", "trips/notes.txt", "trips/c.trk.bak", "trips/deeper/d.Trk",
          "trips/deeper/e.trk", "trips/folder.trk/f.trk", "empty/readme.txt"}) {
      testing::WriteFile(Path(name), "1, 2, 3.0, 4.0, 5, 6, 7, 8.0, 9");
    }
  }
  std::string Path(const std::string& name) const { return folder_.Path(name); }

  std::vector<std::string> Tracks(const std::vector<std::string>& arguments, bool recursive) {
    std::vector<std::string> tracks;
    for (const TTrackInput& input : ListTrackInputs(arguments, recursive)) {
      std::string shown = input.Path.substr(folder_.Root().string().size() + 1);
#ifdef _WIN32
      std::ranges::replace(shown, '\\', '/');  // as the tables write them
#endif
      tracks.push_back(input.Error ? shown + ": " + *input.Error : shown);
    }
    return tracks;
  }

  testing::TempDir folder_;
};

TEST_F(TrackInputsTest, AFolderGivesItsTracksSortedAndWithRecursionThoseBelowIt) {
  EXPECT_THAT(Tracks({Path("trips")}, false), ElementsAre("trips/A.TRK", "trips/b.trk"));
  EXPECT_THAT(Tracks({Path("trips")}, true),
              ElementsAre("trips/A.TRK", "trips/b.trk", "trips/deeper/d.Trk", "trips/deeper/e.trk",
                          "trips/folder.trk/f.trk"));
}

TEST_F(TrackInputsTest, FilesAreTakenAsTheyAreAndATrackNamedTwiceOnce) {
  EXPECT_THAT(Tracks({Path("trips/notes.txt"), Path("missing.trk"), Path("trips"),
                      Path("trips/../trips/b.trk"), Path("trips/A.TRK")},
                     false),
              ElementsAre("trips/notes.txt", "missing.trk", "trips/A.TRK", "trips/b.trk"));
}

TEST_F(TrackInputsTest, AFolderWithoutTracksGivesAnError) {
  EXPECT_THAT(Tracks({Path("empty"), Path("trips/deeper")}, false),
              ElementsAre("empty: The folder holds no track files (*.trk).", "trips/deeper/d.Trk",
                          "trips/deeper/e.trk"));
}

}  // namespace
}  // namespace routemill
