#pragma once
// A throw-away home for each test, in a fresh temporary folder whose name holds a blank: the
// registry store of the test (support/store_sandbox.h) and, on POSIX, the desktop's files of the
// user land there.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "support/store_sandbox.h"
#include "support/temp_dir.h"

namespace routemill {

class HomeSandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace(FolderNamePrefix());
    root_ = folder_->Root().string();
    store_.emplace(root_);
  }

  void TearDown() override {
    store_.reset();
    folder_.reset();
  }

  virtual std::string FolderNamePrefix() const { return "routemill shell-"; }

#ifndef _WIN32
  std::string StorePath() const { return root_ + "/config/routemill/hkcr.reg"; }
  std::string DataPath(const std::string& below) const { return root_ + "/data/" + below; }
  std::string ConfigPath(const std::string& below) const { return root_ + "/config/" + below; }
#endif

  // The file's bytes; empty when it is missing.
  static std::string ReadFile(const std::string& path) {
    return testing::ReadFile(path).value_or(std::string());
  }
  static void WriteFile(const std::string& path, const std::string& content) {
    testing::WriteFile(path, content);
  }

  std::string StoreText() const { return store_->StoreText(); }
  void WriteStore(std::initializer_list<std::string> lines) const { store_->WriteStore(lines); }
  bool StoreExists() const { return store_->StoreExists(); }
  void RemoveStore() const { store_->RemoveStore(); }
  const testing::StoreSandbox& Store() const { return *store_; }

  std::string root_;

 private:
  std::optional<testing::TempDir> folder_;
  std::optional<testing::StoreSandbox> store_;
};

}  // namespace routemill
