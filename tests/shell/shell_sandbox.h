/*
 * Gives each test a private root folder and builds the paths of its helpers from root_, so they
 * are usable only once SetUp has run. SetUp saves the variables before changing them, and TearDown
 * restores them before deleting the tree. The environment is shared by the whole process, so such
 * tests cannot run in parallel threads.
 */
#pragma once
// A throw-away home for each test: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a fresh
// temporary folder whose name holds a blank, and are put back afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace routemill {

class ShellSandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = std::filesystem::temp_directory_path() / RootPattern();
    // mkdtemp replaces the six X in place, so pattern holds the real name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      const char* value = std::getenv(kVariables[i]);
      // An unset variable is kept apart from an empty one, so that TearDown unsets it again.
      saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    ::setenv("HOME", (root_ + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ + "/data").c_str(), 1);
  }

  void TearDown() override {
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      if (saved_[i])
        ::setenv(kVariables[i], saved_[i]->c_str(), 1);
      else
        ::unsetenv(kVariables[i]);
    }
    std::filesystem::remove_all(root_);
  }

  // An override must also end in "XXXXXX", which mkdtemp requires.
  virtual std::string RootPattern() const { return "routemill shell-XXXXXX"; }

  std::string StorePath() const { return root_ + "/config/routemill/hkcr.reg"; }
  std::string DataPath(const std::string& below) const { return root_ + "/data/" + below; }
  std::string ConfigPath(const std::string& below) const { return root_ + "/config/" + below; }

  // A missing file reads as an empty string.
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

  // Creates missing parent folders and replaces earlier content.
  static void WriteFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  // Puts a store file in place, written as REGEDIT4 lines with CR LF.
  void WriteStore(std::initializer_list<std::string> lines) const {
    std::string text = "REGEDIT4\r\n\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    WriteFile(StorePath(), text);
  }

  std::string root_;

 private:
  // saved_ uses the same indexes as this array.
  static constexpr std::array kVariables = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
  std::array<std::optional<std::string>, kVariables.size()> saved_;
};

}  // namespace routemill
