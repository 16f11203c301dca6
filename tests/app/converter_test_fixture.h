#pragma once
// The command-line converter as a script runs it: a copy of the program in a throw-away folder,
// beside the settings file of the window program, converting copies of the fixture tracks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "converter_folder_test.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace routemill {

constexpr const char* kShortTrack = "track20080703_173036.trk";  // 41 records
constexpr const char* kNullTrack = "A_20080712_100501.trk";      // 23 lines, 2 null positions
// The first record of kShortTrack: longitude, latitude, altitude, speed.
constexpr const char* kFirstPointWithSpeed = "3.198270,43.330235,0.0926";

inline std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

class ConverterTest : public testing::ConverterFolderTest {
 protected:
  ConverterTest() : ConverterFolderTest("routemill convert-") {}

  void SetUp() override {
    std::filesystem::copy_file(ROUTEMILL_CONVERTER, folder_.Path("routemill-convert"));
    std::filesystem::copy_file(ROUTEMILL_FORMATS_MODULE, folder_.Path("routemill-formats.so"));
  }

  // Copies a fixture track into the folder under the given name.
  std::string AddTrack(const std::string& name, const char* fixture = kShortTrack) const {
    return ConverterFolderTest::AddTrack(name, fixture);
  }

  std::string Read(const std::string& name) const {
    return testing::ReadFile(Path(name)).value_or("<missing>");
  }
  void Write(const std::string& name, const std::string& text) const {
    testing::WriteFile(Path(name), text);
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }

  testing::ProgramRun Convert(
      std::vector<std::string> arguments, bool terminal = false,
      std::vector<std::pair<std::string, std::string>> environment = {}) const {
    return Run({std::move(arguments), "", std::move(environment), terminal});
  }

  // Runs the converter as start says, from the folder: its arguments come after the program.
  testing::ProgramRun Run(testing::ProgramStart start) const {
    start.arguments.insert(start.arguments.begin(), Path("routemill-convert"));
    start.folder = folder_.Root().string();
    start.environment.insert(start.environment.end(), {{"XDG_CONFIG_HOME", Path("config")},
                                                       {"XDG_DATA_HOME", Path("data")}});
    return testing::RunProgram(start);
  }
};

}  // namespace routemill
