// The "register .trk" box: registering, removing and showing the association.
#include <filesystem>

#include "form_sandbox.h"

namespace routemill {
namespace {

constexpr const char* kQuestion =
    "Mode: Should it automatically convert with the last settings by double-click on a file?";

using RegisterBoxTest = FormSandbox;

TEST_F(RegisterBoxTest, TickingAsksTheModeAndRegistersUntickingRemoves) {
  StartUp();
  for (const int answer : {kIdYes, kIdNo}) {
    dialogs_.questions.clear();
    dialogs_.question_answer = answer;
    form_->CheckBoxChanged(TComponent::CheckBox3, true);
    EXPECT_EQ(dialogs_.questions, std::vector<std::string>{kQuestion});
    EXPECT_TRUE(TrackAssociationInPlace());
    const std::string store = ReadFile(Path("config/routemill/hkcr.reg"));
    EXPECT_EQ(store.find("auto") != std::string::npos, answer == kIdYes) << store;
    EXPECT_NE(store.find(ExecutablePath()), std::string::npos);
    form_->CheckBoxChanged(TComponent::CheckBox3, false);
    EXPECT_FALSE(TrackAssociationInPlace());
    EXPECT_EQ(dialogs_.questions.size(), 1u);
  }
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(RegisterBoxTest, StartUpTicksTheBoxOfAnAssociationInPlaceWithoutAskingOrWriting) {
  RegisterTrackAssociation(ExecutablePath(),
                           [](const std::string&, const std::string&) { return kIdYes; });
  const std::string store = ReadFile(Path("config/routemill/hkcr.reg"));
  StartUp();
  EXPECT_TRUE(form_->CheckBox3.Checked());
  EXPECT_TRUE(dialogs_.questions.empty());
  EXPECT_FALSE(IgnoreRegisterClick);
  EXPECT_EQ(ReadFile(Path("config/routemill/hkcr.reg")), store);
}

TEST_F(RegisterBoxTest, ARegistryErrorAtStartUpSkipsTheCommandLine) {
  WriteFile("routemill.ini", "[lastfiles]\ntrk=last.trk\n");
  std::filesystem::create_directories(Path("config/routemill"));
  WriteFile("config/routemill/hkcr.reg",
            "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\.trk]\r\n@=dword:00000001\r\n\r\n");
  StartUp({"auto", CopyTrack("a.trk")});
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_FALSE(form_->CheckBox3.Checked());
  EXPECT_EQ(form_->Edit1.Text(), "last.trk");
  EXPECT_FALSE(form_->IsEndRequested());
}

TEST_F(RegisterBoxTest, TheBoxCannotBeChangedWhileAPanelIsOpen) {
  StartUp();
  form_->CheckBoxChanged(TComponent::CheckBox5, true);
  EXPECT_FALSE(form_->CheckBox3.Enabled());
  form_->CheckBoxChanged(TComponent::CheckBox3, true);
  EXPECT_FALSE(form_->CheckBox3.Checked());
  EXPECT_TRUE(dialogs_.questions.empty());
}

}  // namespace
}  // namespace routemill
