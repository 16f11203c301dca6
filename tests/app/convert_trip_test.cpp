// The converter's options for many tracks, as a script runs them: --summary and --merge.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

class TripTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.Path(name); }

  std::string AddTrack(const std::string& name, const std::string& fixture) const {
    fs::copy_file(std::string(ROUTEMILL_FIXTURES_DIR) + "/" + fixture, Path(name));
    return name;
  }

  testing::ProgramRun Convert(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {ROUTEMILL_CONVERTER, "--no-settings"});
    return testing::RunProgram({arguments, folder_.Root().string(), {}});
  }

  testing::TempDir folder_{"routemill trip-"};
};

// One row per track in the order given, after the header; a track that fails has none.
TEST_F(TripTest, SummaryPrintsARowPerTrackInsteadOfTheVerboseLines) {
  AddTrack("track20080703_173036.trk", "track20080703_173036.trk");
  AddTrack("A_20080712_100501.trk", "A_20080712_100501.trk");
  const testing::ProgramRun run =
      Convert({"--summary", "-v", "--filter", "-o", "./", "track20080703_173036.trk", "missing.trk",
               "A_20080712_100501.trk"});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_THAT(Lines(run.out),
              ElementsAre("track,points,distance_km,duration_s,moving_s,avg_kmh,max_kmh,"
                          "min_height,max_height",
                          "track20080703_173036.trk,41,0.030,40,1,107.03,3.38916,6.55,343.54",
                          "A_20080712_100501.trk,19,0.007,38,0,,0.20372,53.55,334.73"));
  EXPECT_THAT(run.err, HasSubstr("missing.trk"));
}

}  // namespace
}  // namespace routemill
