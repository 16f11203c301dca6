#pragma once
// The fixture of the converter's end-to-end tests: a throw-away folder that the converter runs in,
// holding copies of the fixture tracks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace routemill::testing {

class ConverterFolderTest : public ::testing::Test {
 protected:
  explicit ConverterFolderTest(std::string_view folder_prefix) : folder_(folder_prefix) {}

  std::string Path(const std::string& name) const { return folder_.Path(name); }

  // Copies the fixture track into the folder under the given name, making the folders above it;
  // returns its path.
  std::string AddTrack(const std::string& name, const std::string& fixture) const {
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    std::filesystem::copy_file(std::string(ROUTEMILL_FIXTURES_DIR) + "/" + fixture, Path(name));
    return Path(name);
  }

  // Runs the program (its path first in arguments) in the folder, with the environment added.
  ProgramRun RunInFolder(std::vector<std::string> arguments,
                         std::vector<std::pair<std::string, std::string>> environment = {},
                         bool terminal = false) const {
    return RunProgram(
        {std::move(arguments), folder_.Root().string(), std::move(environment), terminal});
  }

  TempDir folder_;
};

}  // namespace routemill::testing
