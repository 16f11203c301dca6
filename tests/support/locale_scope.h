#pragma once
// Runs a test under another character set: builds the locale with localedef (once per process,
// into a throw-away folder that LOCPATH names, so the test needs no locale installed on the
// system), selects it for LC_CTYPE and restores the previous locale and LOCPATH at the end of the
// scope. A locale that cannot be built or selected, or that does not have the named character
// set, fails the test.
#include <gtest/gtest.h>
#include <langinfo.h>
#include <stdlib.h>

#include <clocale>
#include <optional>
#include <set>
#include <string>

#include "support/temp_dir.h"

namespace routemill::testing {

class LocaleScope {
 public:
  // name: "<language>_<territory>.<charset>", e.g. "de_DE.ISO-8859-1".
  explicit LocaleScope(const std::string& name) : previous_(std::setlocale(LC_CTYPE, nullptr)) {
    if (const char* path = std::getenv("LOCPATH")) previous_path_ = path;
    const std::string charset = name.substr(name.find('.') + 1);
    ::setenv("LOCPATH", Built(name, charset).c_str(), 1);
    if (!std::setlocale(LC_CTYPE, name.c_str())) {
      ADD_FAILURE() << "locale " << name << " cannot be selected";
    } else if (charset != ::nl_langinfo(CODESET)) {
      ADD_FAILURE() << "locale " << name << " has the charset " << ::nl_langinfo(CODESET);
    } else {
      selected_ = true;
    }
  }
  ~LocaleScope() {
    std::setlocale(LC_CTYPE, previous_.c_str());
    if (previous_path_) {
      ::setenv("LOCPATH", previous_path_->c_str(), 1);
    } else {
      ::unsetenv("LOCPATH");
    }
  }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

  bool Selected() const { return selected_; }

 private:
  // The folder that holds the built locale.
  static std::string Built(const std::string& name, const std::string& charset) {
    static TempDir folder("routemill-locales-");
    static std::set<std::string> built;
    if (built.insert(name).second) {
      const std::string command = "localedef -i " + name.substr(0, name.find('.')) + " -f " +
                                  charset + " '" + folder.Path(name) + "' >/dev/null 2>&1";
      EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    return folder.Root().string();
  }

  std::string previous_;
  std::optional<std::string> previous_path_;
  bool selected_ = false;
};

}  // namespace routemill::testing
