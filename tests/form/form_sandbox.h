#pragma once
// A form with recording dialogs and events (support/fake_dialogs.h), in a throw-away folder that
// stands for the program's folder (the settings file lies there), with a throw-away registry store
// (on POSIX the desktop's configuration and data folders are in the folder too).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "form/sdi_app_form.h"
#include "support/fake_dialogs.h"
#include "support/store_sandbox.h"
#include "support/temp_dir.h"

namespace routemill {

class FormSandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    // Lives outside the form, so a value left by an earlier test in the same process would carry
    // over.
    IgnoreRegisterClick = false;
    form_ = std::make_unique<TSDIAppForm>(dialogs_);
    form_->SetEvents(&events_);
  }

  std::string Path(const std::string& name) const { return folder_.Path(name); }
  std::string ExecutablePath() const { return Path("routemill"); }
  // Has to be in the same folder as ExecutablePath, since the form is told only the program's
  // path.
  std::string IniPath() const { return Path("routemill.ini"); }

  void WriteFile(const std::string& name, const std::string& text) const {
    testing::WriteFile(Path(name), text);
  }
  // A missing file reads as an empty string; use Exists to tell the two apart.
  std::string ReadFile(const std::string& path) const {
    return testing::ReadFile(path).value_or(std::string());
  }
  bool Exists(const std::string& path) const { return testing::ReadFile(path).has_value(); }
  // A fixture track file copied into the sandbox under the given name.
  std::string CopyTrack(const std::string& name,
                        const char* fixture = "track20080703_173036.trk") const {
    WriteFile(name, *testing::ReadFile(std::string(ROUTEMILL_FIXTURES_DIR "/") + fixture));
    return Path(name);
  }

  // May be called again on the same form to load a changed settings file.
  void StartUp(const std::vector<std::string>& arguments = {}) {
    form_->FormShow({ExecutablePath(), arguments});
  }

  // The order of these members matters. store_ is built from the root of folder_, and form_ comes
  // last so that it is destroyed first, while the dialogs and events it refers to still exist.
  testing::TempDir folder_;
  testing::StoreSandbox store_{folder_.Root().string()};
  FakeDialogs dialogs_;
  RecordingEvents events_;
  std::unique_ptr<TSDIAppForm> form_;
};

}  // namespace routemill
