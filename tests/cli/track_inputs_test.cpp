// The tracks that the arguments name: files as they are, folders by their *.trk files.
#include "cli/track_inputs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::ElementsAre;

// Each test gets a fresh tree with near misses in it: endings in mixed case, a .trk.bak, a folder
// whose own name ends in .trk, and a folder without tracks.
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

  // Lists the arguments and gives each result as a path below the temporary folder, with its error
  // after a colon when it has one. Expected lists thus stay independent of where that folder lies.
  std::vector<std::string> Tracks(const std::vector<std::string>& arguments, bool recursive) {
    std::vector<std::string> tracks;
    for (const TTrackInput& input : ListTrackInputs(arguments, recursive)) {
      // Cuts the root and one separator by length alone, without comparing, so the arguments must
      // lie below the temporary folder.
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

// folder.trk is missing from the first list because a folder is not a track, whatever its ending;
// recursion goes into it and finds f.trk.
TEST_F(TrackInputsTest, AFolderGivesItsTracksSortedAndWithRecursionThoseBelowIt) {
  EXPECT_THAT(Tracks({Path("trips")}, false), ElementsAre("trips/A.TRK", "trips/b.trk"));
  EXPECT_THAT(Tracks({Path("trips")}, true),
              ElementsAre("trips/A.TRK", "trips/b.trk", "trips/deeper/d.Trk", "trips/deeper/e.trk",
                          "trips/folder.trk/f.trk"));
}

// Arguments keep their order, and the first naming of a track wins: b.trk, spelled through "..",
// and A.TRK were already given by the folder. A file named directly needs neither the ending nor
// to exist, so missing.trk comes without an error.
TEST_F(TrackInputsTest, FilesAreTakenAsTheyAreAndATrackNamedTwiceOnce) {
  EXPECT_THAT(Tracks({Path("trips/notes.txt"), Path("missing.trk"), Path("trips"),
                      Path("trips/../trips/b.trk"), Path("trips/A.TRK")},
                     false),
              ElementsAre("trips/notes.txt", "missing.trk", "trips/A.TRK", "trips/b.trk"));
}

// The error takes the place of the folder's tracks, and the next argument is still listed.
TEST_F(TrackInputsTest, AFolderWithoutTracksGivesAnError) {
  EXPECT_THAT(Tracks({Path("empty"), Path("trips/deeper")}, false),
              ElementsAre("empty: The folder holds no track files (*.trk).", "trips/deeper/d.Trk",
                          "trips/deeper/e.trk"));
}

#ifndef _WIN32
// A folder below that cannot be read (such as a root-owned lost+found) is reported by its own
// path; the tracks of every other folder are taken. Root reads every folder: then the listing
// runs as nobody.
TEST_F(TrackInputsTest, AnUnreadableFolderBelowIsReportedByItsPathAndTheOthersAreTaken) {
  // Written before the folder is locked, since afterwards the file could not be created without
  // root's rights.
  testing::WriteFile(Path("trips/lost+found/g.trk"), "");
  // The child may run as another user, who must be able to enter and read these folders.
  for (const char* folder : {"", "trips", "trips/deeper", "trips/folder.trk"}) {
    ::chmod(Path(folder).c_str(), 0755);
  }
  ASSERT_EQ(::chmod(Path("trips/lost+found").c_str(), 0), 0);
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  // The listing runs in a child so that only the child gives up root. The parent keeps its rights
  // and can unlock the folder afterwards.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The group goes first: once the user is changed, the right to change the group is gone.
    // Status 2 means that this failed, 3 that the list was not written in full.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    std::string listed;
    for (const std::string& track : Tracks({Path("trips")}, true)) listed += track + "\n";
    ::_exit(::write(pipe_ends[1], listed.data(), listed.size()) ==
                    static_cast<ssize_t>(listed.size())
                ? 0
                : 3);
  }
  ::close(pipe_ends[1]);
  std::string listed;
  char buffer[4096];
  // Ends when no write end is open, which is why the parent closes its own first. Reading comes
  // before waitpid, as a child blocked on a full pipe would never exit.
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) listed.append(buffer, got);
  ::close(pipe_ends[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ::chmod(Path("trips/lost+found").c_str(), 0755);
  // Checked only after the folder has its rights back, so a failure here does not leave it locked.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(listed,
            "trips/A.TRK\ntrips/b.trk\ntrips/deeper/d.Trk\ntrips/deeper/e.trk\n"
            "trips/folder.trk/f.trk\n"
            "trips/lost+found: The folder cannot be read: Permission denied\n");
}
#endif

}  // namespace
}  // namespace routemill
