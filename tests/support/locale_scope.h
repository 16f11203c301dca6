#pragma once
// Runs a test under another character set: builds the locale with localedef (once per process,
// into a throw-away folder that LOCPATH names, so the test needs no locale installed on the
// system), selects it for LC_CTYPE and restores the previous one at the end of the scope. Fails
// the test when the locale cannot be had.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <filesystem>
#include <set>
#include <string>

#include "support/temp_dir.h"

namespace routemill::testing {

class LocaleScope {
 public:
  // name: "<language>_<territory>.<charset>", e.g. "de_DE.ISO-8859-1".
  explicit LocaleScope(const std::string& name) : previous_(std::setlocale(LC_CTYPE, nullptr)) {
    Build(name);
    EXPECT_NE(std::setlocale(LC_CTYPE, name.c_str()), nullptr)
        << "locale " << name << " cannot be selected";
  }
  ~LocaleScope() { std::setlocale(LC_CTYPE, previous_.c_str()); }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

 private:
  static void Build(const std::string& name) {
    static TempDir folder("routemill-locales-");
    static std::set<std::string> built;
    if (!built.insert(name).second) return;
    const auto dot = name.find('.');
    const std::string command = "localedef -i " + name.substr(0, dot) + " -f " +
                                name.substr(dot + 1) + " '" + folder.Path(name) +
                                "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    ::setenv("LOCPATH", folder.Root().c_str(), 1);
  }

  std::string previous_;
};

}  // namespace routemill::testing
