// The start-up sequence: settings into the controls, the command line, automatic conversion.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "form_sandbox.h"
#include "settings/description_codec.h"
#include "ui/color_box.h"
#include "ui/width_box.h"

namespace routemill {
namespace {

using StartUpTest = FormSandbox;

TEST_F(StartUpTest, WithoutSettingsFileTheControlsShowTheDefaults) {
  StartUp();
  EXPECT_EQ(form_->Edit1->text(), QString());
  EXPECT_EQ(form_->Edit3->text(), QStringLiteral("Tracks"));
  EXPECT_EQ(form_->Edit5->text(), QStringLiteral("RouteXY"));
  EXPECT_EQ(form_->ColorBox1->currentText(), QStringLiteral("Rot"));
  EXPECT_EQ(form_->ComboBox1->WidthText(), QStringLiteral("3"));
  // Ticked although disabled: the default is shown even while the box cannot be used.
  EXPECT_TRUE(form_->CheckBox2->isChecked());
  EXPECT_FALSE(form_->CheckBox2->isEnabled());
  EXPECT_FALSE(form_->Memo1->toPlainText().isEmpty());
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(StartUpTest, StoredValuesAreBroughtIntoTheControlsRange) {
  // Each value is out of range or unusual: 300 is above the slider's 255, 9 is one past the last
  // width index, and 305419896 is 0x12345678, which no listed colour has.
  WriteFile("routemill.ini",
            "[googleearth]\ntrans=300\nwidth=9\neah=1\nesih=1\nextrude=0\ncolor=305419896\n"
            "desc=\n");
  StartUp();
  EXPECT_EQ(form_->TrackBar1->value(), 255);
  EXPECT_EQ(form_->ComboBox1->WidthIndex(), -1);
  EXPECT_EQ(form_->ComboBox1->WidthText(), QString());
  EXPECT_EQ(form_->ColorBox1->currentIndex(), 0);
  EXPECT_EQ(form_->ColorBox1->ColorValue(), 0x12345678);
  EXPECT_TRUE(form_->CheckBox1->isChecked());
  EXPECT_TRUE(form_->CheckBox6->isChecked());
  // Ticking either of these two boxes disables the other, so a file that ticks both leaves both
  // disabled.
  EXPECT_FALSE(form_->CheckBox1->isEnabled());
  EXPECT_FALSE(form_->CheckBox6->isEnabled());
  EXPECT_TRUE(form_->CheckBox2->isEnabled());
  EXPECT_FALSE(form_->CheckBox2->isChecked());
  const TConversionSettings read = form_->ReadSettingsFromControls();
  // Reading back gives the limited 255, not the 300 from the file.
  EXPECT_EQ(read.Transparency, 255);
  EXPECT_EQ(read.LineColor, 0x12345678);
}

TEST_F(StartUpTest, ANegativeTransparencyShowsAsZeroAndTheDescriptionKeepsItsLines) {
  WriteFile("routemill.ini", "[googleearth]\ntrans=-5\ncolor=-16777201\n");
  StartUp();
  EXPECT_EQ(form_->TrackBar1->value(), 0);
  EXPECT_EQ(form_->ColorBox1->currentText(), QStringLiteral("Schalterfläche"));
  form_->Memo1->setPlainText(QStringLiteral("one\ntwo"));
  // The control breaks lines with a single LF; the settings hold CR LF.
  EXPECT_EQ(form_->ReadSettingsFromControls().Description, "one\r\ntwo");
}

TEST_F(StartUpTest, AStoredDescriptionBreaksLinesAtEveryKindOfLineBreak) {
  // The description is encoded in the file, so raw line breaks do not cut the entry short. The
  // text has three breaks of different kinds.
  WriteFile("routemill.ini", "[googleearth]\ndesc=" + EncodeText("a\rb\nc\r\nd") + "\n");
  StartUp();
  // Three breaks make four lines; counting CR LF as two breaks would give five.
  EXPECT_EQ(form_->Memo1->blockCount(), 4);
  EXPECT_EQ(form_->ReadSettingsFromControls().Description, "a\r\nb\r\nc\r\nd");
  form_->Memo1->setPlainText(QStringLiteral("no\u00A0break\nnext"));
  EXPECT_EQ(form_->ReadSettingsFromControls().Description,
            "no\xC2\xA0"
            "break\r\nnext");
}

TEST_F(StartUpTest, EditsTakeTextsOfAnyLength) {
  // QLineEdit cuts texts at 32767 characters by default, so 40000 fails unless that limit is
  // raised.
  const std::string long_path(40000, 'p');
  StartUp({long_path});
  EXPECT_EQ(form_->ReadSettingsFromControls().InputFile, long_path);
}

TEST_F(StartUpTest, TheCommandLineFileIsTakenAsGivenAndNamesAreDerived) {
  // No such file exists in the sandbox, so the name is used without looking for it. The second
  // argument has no effect.
  StartUp({"track20090315_74213.trk", "ignored"});
  EXPECT_EQ(form_->Edit1->text(), QStringLiteral("track20090315_74213.trk"));
  // The digits 20090315 become 15.03.2009, while 74213 is copied as it stands, since it is one
  // digit short of a six-digit time.
  EXPECT_EQ(form_->Edit5->text(), QStringLiteral("15.03.2009 74213"));
  EXPECT_EQ(form_->Edit2->text(), QStringLiteral("track20090315_74213.kml"));
  EXPECT_EQ(end_requests_->count(), 0);
  EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(StartUpTest, AutomaticModeConvertsTheGivenFile) {
  const std::string track = CopyTrack("track20090315_74213.trk");
  StartUp({"auto", track});
  EXPECT_EQ(end_requests_->count(), 1);
  EXPECT_TRUE(Exists(Path("track20090315_74213.kml")));
  // There was no settings file before, so this entry was written during the automatic run.
  EXPECT_NE(ReadFile(IniPath()).find("trk=" + track), std::string::npos);
}

TEST_F(StartUpTest, AutomaticModeWithAMissingFileShowsTheMessageAndStays) {
  StartUp({"auto", Path("missing.trk")});
  EXPECT_EQ(dialogs_.messages, std::vector<QString>{QStringLiteral("Input File doesn't exist.")});
  // The names are filled in although the file is missing, so the window stays open with them in
  // place.
  EXPECT_EQ(form_->Edit1->text(), QPath("missing.trk"));
  EXPECT_EQ(form_->Edit2->text(), QPath("missing.kml"));
  EXPECT_EQ(end_requests_->count(), 0);
}

TEST_F(StartUpTest, AnInvalidStoredExpressionStopsTheSequenceBeforeConverting) {
  // A lone opening parenthesis is not a valid regular expression.
  WriteFile("routemill.ini", "[regexp]\nfilexpr=(\n");
  const std::string track = CopyTrack("a.trk");
  StartUp({"auto", track});
  EXPECT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_TRUE(dialogs_.messages.empty());
  // The command line was already taken when the sequence stopped, unlike after a registry error.
  EXPECT_EQ(form_->Edit1->text(), QString::fromStdString(track));
  EXPECT_EQ(end_requests_->count(), 0);
  EXPECT_FALSE(Exists(Path("a.kml")));
  // The file is unchanged, so the settings were not stored either.
  EXPECT_EQ(ReadFile(IniPath()), "[regexp]\nfilexpr=(\n");
}

}  // namespace
}  // namespace routemill
