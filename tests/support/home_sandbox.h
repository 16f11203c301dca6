#pragma once
// A throw-away home for each test: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a fresh
// temporary folder whose name holds a blank, and are put back afterwards. The registry store and
// the desktop's files of the user land there.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace routemill {

class HomeSandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace(FolderNamePrefix());
    root_ = folder_->Root().string();
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      const char* value = std::getenv(kVariables[i]);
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
    folder_.reset();
  }

  virtual std::string FolderNamePrefix() const { return "routemill shell-"; }

  std::string StorePath() const { return root_ + "/config/routemill/hkcr.reg"; }
  std::string DataPath(const std::string& below) const { return root_ + "/data/" + below; }
  std::string ConfigPath(const std::string& below) const { return root_ + "/config/" + below; }

  // The file's bytes; empty when it is missing.
  static std::string ReadFile(const std::string& path) {
    return testing::ReadFile(path).value_or(std::string());
  }
  static void WriteFile(const std::string& path, const std::string& content) {
    testing::WriteFile(path, content);
  }

  // Puts a store file in place, written as REGEDIT4 lines with CR LF.
  void WriteStore(std::initializer_list<std::string> lines) const {
    std::string text = "REGEDIT4\r\n\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    WriteFile(StorePath(), text);
  }

  std::string root_;

 private:
  static constexpr std::array kVariables = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
  std::array<std::optional<std::string>, kVariables.size()> saved_;
  std::optional<testing::TempDir> folder_;
};

}  // namespace routemill
