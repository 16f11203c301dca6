// The "register .trk" box: registering, removing and showing the association.
#include "form_sandbox.h"
#include "platform/registry.h"

namespace routemill {
namespace {

// Compared as a whole with the recorded questions, so a change of one character in the program's
// wording fails the first test.
constexpr const char* kQuestion =
    "Mode: Should it automatically convert with the last settings by double-click on a file?";

using RegisterBoxTest = FormSandbox;

// Both answers go through the same form. Unticking at the end of a round removes the association,
// so the second round registers afresh and cannot pass on what the first one left.
TEST_F(RegisterBoxTest, TickingAsksTheModeAndRegistersUntickingRemoves) {
  StartUp();
  for (const int answer : {kIdYes, kIdNo}) {
    dialogs_.questions.clear();
    dialogs_.question_answer = answer;
    form_->CheckBoxChanged(TComponent::CheckBox3, true);
    EXPECT_EQ(dialogs_.questions, std::vector<std::string>{kQuestion});
    EXPECT_TRUE(TrackAssociationInPlace());
    RegistryKeys registry;
    ASSERT_TRUE(registry.OpenKey("\\TrackingFile\\Shell\\Open\\Command", false));
    const std::string command = registry.ReadDefaultString();
    // Two conditions compared with each other: after kIdYes the command must contain "auto", after
    // kIdNo it must not.
    EXPECT_EQ(command.find("auto") != std::string::npos, answer == kIdYes) << command;
    EXPECT_NE(command.find(ExecutablePath()), std::string::npos) << command;
    registry.CloseKey();
    form_->CheckBoxChanged(TComponent::CheckBox3, false);
    EXPECT_FALSE(TrackAssociationInPlace());
    // The list was cleared before ticking, so a count still at one shows that unticking asked
    // nothing.
    EXPECT_EQ(dialogs_.questions.size(), 1u);
  }
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(RegisterBoxTest, StartUpTicksTheBoxOfAnAssociationInPlaceWithoutAskingOrWriting) {
  RegisterTrackAssociation(ExecutablePath(),
                           [](const std::string&, const std::string&) { return kIdYes; });
  // Taken after the association is registered and before the form starts, so the comparison at the
  // end catches any write made by the start itself.
  const std::string store = store_.StoreText();
  StartUp();
  EXPECT_TRUE(form_->CheckBox3.Checked());
  EXPECT_TRUE(dialogs_.questions.empty());
  EXPECT_FALSE(IgnoreRegisterClick);
  EXPECT_EQ(store_.StoreText(), store);
}

TEST_F(RegisterBoxTest, ARegistryErrorAtStartUpSkipsTheCommandLine) {
  WriteFile("routemill.ini", "[lastfiles]\ntrk=last.trk\n");
  // The default value of .trk is stored as a number here, which makes start-up report one error.
  // The settings were already loaded by then, so Edit1 keeps last.trk and the file on the command
  // line never replaces it.
  store_.WriteStore({"[HKEY_CLASSES_ROOT\\.trk]", "@=dword:00000001"});
  StartUp({"auto", CopyTrack("a.trk")});
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_FALSE(form_->CheckBox3.Checked());
  EXPECT_EQ(form_->Edit1.Text(), "last.trk");
  EXPECT_FALSE(form_->IsEndRequested());
}

TEST_F(RegisterBoxTest, TheBoxCannotBeChangedWhileAPanelIsOpen) {
  StartUp();
  // Ticking CheckBox5 disables CheckBox3. The change sent to it afterwards must have no effect: no
  // tick and no question.
  form_->CheckBoxChanged(TComponent::CheckBox5, true);
  EXPECT_FALSE(form_->CheckBox3.Enabled());
  form_->CheckBoxChanged(TComponent::CheckBox3, true);
  EXPECT_FALSE(form_->CheckBox3.Checked());
  EXPECT_TRUE(dialogs_.questions.empty());
}

}  // namespace
}  // namespace routemill
