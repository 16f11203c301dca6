// The "register .trk" box: registering, removing and showing the association.
#include <QCheckBox>
#include <QLineEdit>

#include "form_sandbox.h"

namespace routemill {
namespace {

// Has the form in which FakeDialogs records a question: the caption, a colon and the text.
constexpr const char* kQuestion =
    "Mode: Should it automatically convert with the last settings by double-click on a file?";

using RegisterBoxTest = FormSandbox;

TEST_F(RegisterBoxTest, TickingAsksTheModeAndRegistersUntickingRemoves) {
  StartUp();
  for (const int answer : {kIdYes, kIdNo}) {
    // The record grows over the whole test, so it is emptied for each round.
    dialogs_.questions.clear();
    dialogs_.question_answer = answer;
    // setChecked signals only a change, so the second round relies on the first having removed the
    // tick.
    form_->CheckBox3->setChecked(true);
    EXPECT_EQ(dialogs_.questions, std::vector<QString>{QString::fromLatin1(kQuestion)});
    EXPECT_TRUE(TrackAssociationInPlace());
    const std::string store = ReadFile(Path("config/routemill/hkcr.reg"));
    // Comparing the two conditions covers both answers: "auto" must be in the store after Yes and
    // absent after No.
    EXPECT_EQ(store.find("auto") != std::string::npos, answer == kIdYes) << store;
    EXPECT_NE(store.find(ExecutablePath()), std::string::npos);
    form_->CheckBox3->setChecked(false);
    EXPECT_FALSE(TrackAssociationInPlace());
    // Still the one question from ticking; removing asks nothing.
    EXPECT_EQ(dialogs_.questions.size(), 1u);
  }
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(RegisterBoxTest, StartUpTicksTheBoxOfAnAssociationInPlaceWithoutAskingOrWriting) {
  // Registers directly with its own answer, so any question in dialogs_ would come from start-up.
  RegisterTrackAssociation(ExecutablePath(),
                           [](const std::string&, const std::string&) { return kIdYes; });
  const std::string store = ReadFile(Path("config/routemill/hkcr.reg"));
  StartUp();
  EXPECT_TRUE(form_->CheckBox3->isChecked());
  EXPECT_TRUE(dialogs_.questions.empty());
  EXPECT_FALSE(IgnoreRegisterClick);
  // Start-up sets the tick itself, and that must not register again; an unchanged store shows it
  // did not.
  EXPECT_EQ(ReadFile(Path("config/routemill/hkcr.reg")), store);
}

TEST_F(RegisterBoxTest, ARegistryErrorAtStartUpSkipsTheCommandLine) {
  WriteFile("routemill.ini", "[lastfiles]\ntrk=last.trk\n");
  // WriteFile cannot create folders.
  QDir(folder_.path()).mkpath(QStringLiteral("config/routemill"));
  // Gives the .trk key a number where a text belongs, which provokes the error.
  WriteFile("config/routemill/hkcr.reg",
            "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\.trk]\r\n@=dword:00000001\r\n\r\n");
  StartUp({"auto", CopyTrack("a.trk")});
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_FALSE(form_->CheckBox3->isChecked());
  // The settings were loaded before the error, but the command line's a.trk did not replace the
  // stored name and no conversion ended the program.
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("last.trk"));
  EXPECT_EQ(end_requests_->count(), 0);
}

TEST_F(RegisterBoxTest, TheBoxCannotBeChangedWhileAPanelIsOpen) {
  StartUp();
  form_->show();
  form_->CheckBox5->setChecked(true);
  EXPECT_FALSE(form_->CheckBox3->isEnabled());
  // click() does nothing on a disabled button, whereas setChecked() would still change it.
  form_->CheckBox3->click();
  EXPECT_FALSE(form_->CheckBox3->isChecked());
  EXPECT_TRUE(dialogs_.questions.empty());
}

}  // namespace
}  // namespace routemill
