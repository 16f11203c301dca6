// The Convert command, the two browse buttons and Exit.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "form_sandbox.h"

namespace routemill {
namespace {

using ConvertCommandTest = FormSandbox;

// One form serves all cases in turn, so anything a refused run leaves behind would also show in
// the cases after it.
TEST_F(ConvertCommandTest, AFailedCheckShowsItsMessageAndChangesNothing) {
  const std::string track = CopyTrack("a.trk");
  // A folder with a fitting name shows that the input has to be a file, not merely something that
  // exists.
  QDir(folder_.path()).mkdir(QStringLiteral("folder.trk"));
  struct Case {
    std::string input, output;
    const char* message;
  };
  // The first case leaves both fields empty and expects the input's message, which fixes the order
  // of the checks: input before output.
  const Case cases[] = {
      {"", "", "No Input File selected."},
      {"", Path("a.kml"), "No Input File selected."},
      {Path("missing.trk"), Path("a.kml"), "Input File doesn't exist."},
      {Path("folder.trk"), Path("a.kml"), "Input File doesn't exist."},
      {track, "", "No Output File specified."},
      {track, track, "Output File is the Input File."},
  };
  StartUp();
  const std::string track_text = ReadFile(track);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Messages pile up over the cases, so they are cleared to let the comparison below demand
    // exactly one. The errors are not cleared, as none may appear in any case.
    dialogs_.messages.clear();
    form_->Edit1->setText(QString::fromStdString(c.input));
    form_->Edit2->setText(QString::fromStdString(c.output));
    form_->Button3->click();
    EXPECT_EQ(dialogs_.messages, std::vector<QString>{QString::fromLatin1(c.message)});
    EXPECT_TRUE(dialogs_.errors.empty());
    EXPECT_EQ(end_requests_->count(), 0);
    // The settings file appears only after a successful run, so a refused one must not create it.
    EXPECT_FALSE(Exists(IniPath()));
    EXPECT_FALSE(Exists(Path("a.kml")));
    EXPECT_EQ(ReadFile(track), track_text) << "the input is never replaced";
  }
}

TEST_F(ConvertCommandTest, ASuccessfulRunWritesRequestsTheEndAndStoresTheSettings) {
  StartUp();
  const std::string track = CopyTrack("a.trk");
  form_->Edit1->setText(QString::fromStdString(track));
  form_->Edit2->setText(QPath("out.kml"));
  form_->Edit3->setText(QStringLiteral("Ordner"));
  form_->CheckBox4->setChecked(true);  // converting works with a panel open too
  form_->Button3->click();
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(end_requests_->count(), 1);
  // Looks for one element as a sign that track data arrived; the exact output is not compared
  // here.
  EXPECT_NE(ReadFile(Path("out.kml")).find("<coordinates>"), std::string::npos);
  const std::string ini = ReadFile(IniPath());
  // The settings take over what the fields held: the path from Edit1 under trk and the text of
  // Edit3 under dirname.
  EXPECT_NE(ini.find("trk=" + track), std::string::npos) << ini;
  EXPECT_NE(ini.find("dirname=Ordner"), std::string::npos) << ini;
}

TEST_F(ConvertCommandTest, AWriteErrorIsShownAndTheWindowStaysWithNothingStored) {
  StartUp();
  form_->Edit1->setText(QString::fromStdString(CopyTrack("a.trk")));
  // The input exists and the output is named and differs from it, so the checks pass and the run
  // fails only when it writes into the missing folder.
  form_->Edit2->setText(QPath("no-such-folder/out.kml"));
  form_->Button3->click();
  // ASSERT, because the next line reads the first element.
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.errors[0].contains(QStringLiteral("no-such-folder")))
      << dialogs_.errors[0].toStdString();
  EXPECT_EQ(end_requests_->count(), 0);
  EXPECT_FALSE(Exists(IniPath()));
  // The name stays in the field, so the user can correct it and try again.
  EXPECT_EQ(form_->Edit2->text(), QPath("no-such-folder/out.kml"));
}

using BrowseTest = FormSandbox;

TEST_F(BrowseTest, TheInputBrowseSetsTheFileAndDerivesTheNames) {
  StartUp();
  // The field's old text has to reach the open dialog as its preset, which is checked after the
  // click.
  form_->Edit1->setText(QStringLiteral("old.trk"));
  dialogs_.open_answer = QPath("track20090315_74213.trk");
  form_->Button1->click();
  EXPECT_EQ(dialogs_.open_presets, std::vector<QString>{QStringLiteral("old.trk")});
  EXPECT_EQ(dialogs_.open_filters[0], (QStringList{QStringLiteral("Track File (*.trk)"),
                                                   QStringLiteral("Alle Dateien (*.*)")}));
  EXPECT_EQ(form_->Edit1->text(), QPath("track20090315_74213.trk"));
  // The digits 20090315 in the file name become 15.03.2009, and 74213 is carried over as it
  // stands.
  EXPECT_EQ(form_->Edit5->text(), QStringLiteral("15.03.2009 74213"));
  EXPECT_EQ(form_->Edit2->text(), QPath("track20090315_74213.kml"));
}

TEST_F(BrowseTest, TheInputBrowseUsesTheRulesEditedInAnOpenPanel) {
  StartUp();
  form_->CheckBox5->setChecked(true);
  // The rule captures "ride" from "ride.trk", and "$1-map.kml" turns that into "ride-map.kml",
  // placed in the input's folder. Both fields are edited while the panel is open, so the browse
  // has to read them as they are now.
  form_->Edit7->setText(QStringLiteral("^(.*)\\.trk"));
  form_->Edit8->setText(QStringLiteral("$1-map.kml"));
  dialogs_.open_answer = QPath("ride.trk");
  form_->Button1->click();
  // The open panel disables the output field for the user, yet the browse still fills it.
  EXPECT_FALSE(form_->Edit2->isEnabled());
  EXPECT_EQ(form_->Edit2->text(), QPath("ride-map.kml"));
  // This name holds no date to rearrange, so the file name is used unchanged.
  EXPECT_EQ(form_->Edit5->text(), QStringLiteral("ride.trk"));
}

TEST_F(BrowseTest, CancelledBrowsesChangeNothing) {
  StartUp();
  form_->Edit1->setText(QStringLiteral("typed.trk"));
  form_->Edit2->setText(QStringLiteral("typed.kml"));
  form_->Edit5->setText(QStringLiteral("typed"));
  // No answer was set for either dialog, which counts as cancelling.
  form_->Button1->click();
  form_->Button2->click();
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("typed.trk"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("typed.kml"));
  EXPECT_EQ(form_->Edit5->text(), QStringLiteral("typed"));
  // The output dialog was still opened, with the text of Edit2 as its preset.
  EXPECT_EQ(dialogs_.save_presets, std::vector<QString>{QStringLiteral("typed.kml")});
  EXPECT_EQ(dialogs_.save_filters[0], QStringList{QStringLiteral("Google Earth File (*.kml)")});
}

TEST_F(BrowseTest, TheOutputBrowseTakesTheNameAsChosenAndDerivesNothing) {
  StartUp();
  form_->Edit5->setText(QStringLiteral("kept"));
  dialogs_.save_answer = QPath("map");
  // A name without an extension shows that no ".kml" is appended.
  form_->Button2->click();
  EXPECT_EQ(form_->Edit2->text(), QPath("map"));
  EXPECT_EQ(form_->Edit5->text(), QStringLiteral("kept"));
}

TEST_F(BrowseTest, AFailingFileRuleKeepsTheNewPlacemarkNameAndTheOldOutput) {
  StartUp();
  form_->Edit2->setText(QStringLiteral("before.kml"));
  // The open parenthesis makes the expression invalid, so deriving the output name fails. The
  // input and the placemark name are set all the same, and only Edit2 keeps its old text.
  form_->Edit7->setText(QStringLiteral("(unclosed"));
  dialogs_.open_answer = QPath("track20090315_74213.trk");
  form_->Button1->click();
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(form_->Edit1->text(), QPath("track20090315_74213.trk"));
  EXPECT_EQ(form_->Edit5->text(), QStringLiteral("15.03.2009 74213"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("before.kml"));
}

TEST_F(BrowseTest, ExitAndTheCloseBoxEndTheProgramWithoutStoring) {
  StartUp();
  form_->Button4->click();
  form_->close();
  // The button and closing the window count as one request each.
  EXPECT_EQ(end_requests_->count(), 2);
  EXPECT_FALSE(Exists(IniPath()));
}

}  // namespace
}  // namespace routemill
