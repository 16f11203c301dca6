// Where the settings file lies: beside a portable program, in the user's settings folder for an
// installed one, whose folder takes no new files.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <stdlib.h>
#endif

#include <filesystem>
#include <optional>
#include <string>

#include "platform/settings_folder.h"
#include "settings/settings_store.h"
#include "settings_record.h"
#include "support/home_sandbox.h"
#include "support/temp_dir.h"
#include "write_error.h"

#ifndef _WIN32
#include "support/locked_folder.h"
#endif

namespace routemill {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

class SettingsFileLocation : public HomeSandbox {
 protected:
  std::string FolderNamePrefix() const override { return "routemill settings-"; }

  // A program file in a folder of its own, with a settings file beside it when asked.
  std::string MakeProgram(const std::string& folder_name, bool settings_beside) const {
    const std::string folder = (fs::path(root_) / folder_name).string();
    WriteFile((fs::path(folder) / "routemill").string(), "");
    if (settings_beside) WriteFile(Beside(folder), "[googleearth]\r\ndirname=Beside\r\n");
    return (fs::path(folder) / "routemill").string();
  }
  static std::string Beside(const std::string& folder) {
    return (fs::path(folder) / "routemill.ini").string();
  }
};

#ifndef _WIN32
TEST_F(SettingsFileLocation, BesideAPortableProgramElseInTheUsersSettingsFolder) {
  struct Case {
    std::string name;
    bool folder_takes_files;
    bool settings_beside;
    bool in_users_folder;
  };
  const Case cases[] = {
      {"portable", true, false, false},
      {"portable with settings", true, true, false},
      {"installed", false, false, true},
      {"installed with settings beside", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string program = MakeProgram(c.name, c.settings_beside);
    const std::string folder = fs::path(program).parent_path().string();
    std::optional<testing::LockedFolder> locked;
    if (!c.folder_takes_files) {
      locked.emplace(folder);
      if (!locked->Locked()) GTEST_SKIP() << "no folder here takes no new files";
    }
    const IniFile ini = SettingsFileFor(program);
    EXPECT_EQ(ini.FileName(),
              c.in_users_folder ? ConfigPath("routemill/routemill.ini") : Beside(folder));
    EXPECT_EQ(LoadSettings(ini).FolderName,
              c.settings_beside ? "Beside" : FirstStartSettings().FolderName);
  }
}

// Installed (the face module where the install rules put it), the program keeps every user's
// settings in the user's folder, root's too, though its own folder takes new files and holds a
// settings file; a portable copy with its module beside it, and a build tree, keep them beside.
TEST_F(SettingsFileLocation, AnInstalledProgramKeepsTheSettingsOfEachUserInTheUsersFolder) {
  struct Case {
    std::string name;
    bool module_installed;
    bool module_beside;
    bool in_users_folder;
  };
  const Case cases[] = {
      {"installed", true, false, true},
      {"portable copy", false, true, false},
      {"both", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string program = MakeProgram(c.name + "/usr/bin", true);
    if (c.module_installed) WriteFile(*InstalledFaceModulePath(program), "");
    if (c.module_beside) WriteFile(*FaceModuleBesidePath(program), "");
    ASSERT_EQ(IsInstalledProgram(program), c.in_users_folder);
    IniFile ini = SettingsFileFor(program);
    const std::string folder = fs::path(program).parent_path().string();
    EXPECT_EQ(ini.FileName(),
              c.in_users_folder ? ConfigPath("routemill/routemill.ini") : Beside(folder));
    EXPECT_EQ(LoadSettings(ini).FolderName,
              c.in_users_folder ? FirstStartSettings().FolderName : "Beside");
    TConversionSettings stored = FirstStartSettings();
    stored.FolderName = "Stored by " + c.name;
    StoreSettings(ini, stored);
    EXPECT_EQ(ReadFile(Beside(folder)).find("Stored") == std::string::npos, c.in_users_folder);
    fs::remove_all(ConfigPath(""));
  }
}

// Loading creates nothing; the first store makes the folder, and the next start reads it back.
TEST_F(SettingsFileLocation, AnInstalledProgramsFirstStoreMakesTheUsersSettingsFolder) {
  const std::string program = MakeProgram("installed", false);
  const std::string folder = fs::path(program).parent_path().string();
  const testing::LockedFolder locked(folder);
  if (!locked.Locked()) GTEST_SKIP() << "no folder here takes no new files";
  IniFile ini = SettingsFileFor(program);
  LoadSettings(ini);
  EXPECT_FALSE(fs::exists(ConfigPath("")));
  TConversionSettings stored = FirstStartSettings();
  stored.InputFile = "/trips/a.trk";
  stored.FolderName = "Stored";
  StoreSettings(ini, stored);
  EXPECT_EQ(Fields(LoadSettings(SettingsFileFor(program))), Fields(stored));
  EXPECT_TRUE(fs::is_regular_file(ConfigPath("routemill/routemill.ini")));
  EXPECT_FALSE(fs::exists(Beside(folder)));
}

TEST_F(SettingsFileLocation, AUsersSettingsFolderThatCannotBeMadeRaisesTheSettingsFileError) {
  const std::string program = MakeProgram("installed", false);
  const testing::LockedFolder locked(fs::path(program).parent_path().string());
  if (!locked.Locked()) GTEST_SKIP() << "no folder here takes no new files";
  WriteFile(root_ + "/a file", "x");
  ::setenv("XDG_CONFIG_HOME", (root_ + "/a file").c_str(), 1);  // the sandbox puts it back
  IniFile ini = SettingsFileFor(program);
  try {
    StoreSettings(ini, FirstStartSettings());
    ADD_FAILURE() << "stored into " << ini.FileName();
  } catch (const EIniFileException& error) {
    EXPECT_EQ(error.what(), testing::WriteErrorFor(root_ + "/a file/routemill/routemill.ini"));
  }
}
#else
// The Windows delivery installs the program for the user, into a folder the user may write.
TEST_F(SettingsFileLocation, OnWindowsTheSettingsStayBesideTheProgram) {
  const std::string folder = root_ + "\\no such folder";
  EXPECT_EQ(SettingsFileFor(folder + "\\routemill.exe").FileName(), Beside(folder));
}
#endif

}  // namespace
}  // namespace routemill
