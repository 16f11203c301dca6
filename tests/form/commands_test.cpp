// The Convert command, the two browse buttons, Exit, About and the close box.
#include <filesystem>

#include "form_sandbox.h"

namespace routemill {
namespace {

using ConvertCommandTest = FormSandbox;

// Pins the order of the checks as well as their texts: with both fields empty the message is about
// the input, so the input is looked at before the output. A folder named like a track counts as a
// missing file.
TEST_F(ConvertCommandTest, AFailedCheckShowsItsMessageAndChangesNothing) {
  const std::string track = CopyTrack("a.trk");
  std::filesystem::create_directory(Path("folder.trk"));
  struct Case {
    std::string input, output;
    const char* message;
  };
  const Case cases[] = {
      {"", "", "No Input File selected."},
      {"", Path("a.kml"), "No Input File selected."},
      {Path("missing.trk"), Path("a.kml"), "Input File doesn't exist."},
      {Path("folder.trk"), Path("a.kml"), "Input File doesn't exist."},
      {track, "", "No Output File specified."},
      {track, track, "Output File is the Input File."},
  };
  StartUp();
  // Read before the first click, so that each row can show that the track still has its first
  // content, above all the row that names it as the output too.
  const std::string track_text = ReadFile(track);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Only the messages are emptied per row. The errors are left to pile up, so the check below
    // covers StartUp and the rows before as well.
    dialogs_.messages.clear();
    form_->TextChanged(TComponent::Edit1, c.input);
    form_->TextChanged(TComponent::Edit2, c.output);
    form_->Click(TComponent::Button3);
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(dialogs_.errors.empty());
    EXPECT_FALSE(form_->IsEndRequested());
    EXPECT_FALSE(Exists(IniPath()));
    EXPECT_FALSE(Exists(Path("a.kml")));
    EXPECT_EQ(ReadFile(track), track_text) << "the input is never replaced";
  }
}

// Edit3 is followed to both places it ends up in: the folder name inside the KML and the dirname
// key of the settings file.
TEST_F(ConvertCommandTest, ASuccessfulRunWritesRequestsTheEndThenStoresTheSettings) {
  StartUp();
  const std::string track = CopyTrack("a.trk");
  form_->TextChanged(TComponent::Edit1, track);
  form_->TextChanged(TComponent::Edit2, Path("out.kml"));
  form_->TextChanged(TComponent::Edit3, "Ordner");
  form_->CheckBoxChanged(TComponent::CheckBox4, true);  // converting works with a panel open too
  form_->Click(TComponent::Button3);
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(dialogs_.errors.empty());
  // Counted rather than asked through IsEndRequested, so a second request for the same run would
  // fail here.
  EXPECT_EQ(events_.end_requests, 1);
  EXPECT_NE(ReadFile(Path("out.kml")).find("<name>Ordner</name>"), std::string::npos);
  const std::string ini = ReadFile(IniPath());
  EXPECT_NE(ini.find("trk=" + track), std::string::npos) << ini;
  EXPECT_NE(ini.find("dirname=Ordner"), std::string::npos) << ini;
}

// The output's parent folder does not exist, so opening the file fails. The run must stop there:
// no end request and no settings, with the typed path left in the field for the user to correct.
TEST_F(ConvertCommandTest, AWriteErrorIsShownAndTheWindowStaysWithNothingStored) {
  StartUp();
  form_->TextChanged(TComponent::Edit1, CopyTrack("a.trk"));
  form_->TextChanged(TComponent::Edit2, Path("no-such-folder/out.kml"));
  form_->Click(TComponent::Button3);
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_NE(dialogs_.errors[0].find("no-such-folder"), std::string::npos) << dialogs_.errors[0];
  EXPECT_FALSE(form_->IsEndRequested());
  EXPECT_FALSE(Exists(IniPath()));
  EXPECT_EQ(form_->Edit2.Text(), Path("no-such-folder/out.kml"));
}

TEST_F(ConvertCommandTest, ASettingsFileThatCannotBeWrittenIsShownAfterTheEndRequest) {
  // Has to be in place before StartUp, which looks for its settings at the same path.
  std::filesystem::create_directory(IniPath());  // a folder where the settings file should be
  StartUp();
  form_->TextChanged(TComponent::Edit1, CopyTrack("a.trk"));
  form_->TextChanged(TComponent::Edit2, Path("out.kml"));
  form_->Click(TComponent::Button3);
  // The errors were never cleared, so a count of one also means that StartUp took the folder for
  // absent settings without raising an error.
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(dialogs_.errors[0], "In " + IniPath() + " kann nicht geschrieben werden");
  EXPECT_TRUE(form_->IsEndRequested()) << "the end request stands";
  EXPECT_TRUE(Exists(Path("out.kml")));
}

using BrowseTest = FormSandbox;

// The dialog opens on the text already in Edit1, and its answer then feeds the two default rules.
// From track20090315_74213.trk the name rule turns the date round to 15.03.2009 and copies the
// digits 74213 as they are; the file rule only swaps .trk for .kml and stays in the same folder.
TEST_F(BrowseTest, TheInputBrowseSetsTheFileAndDerivesTheNames) {
  StartUp();
  form_->TextChanged(TComponent::Edit1, "old.trk");
  dialogs_.open_answer = Path("track20090315_74213.trk");
  form_->Click(TComponent::Button1);
  EXPECT_EQ(dialogs_.open_presets, std::vector<std::string>{"old.trk"});
  EXPECT_EQ(dialogs_.open_filters[0],
            (std::vector<std::string>{"Track File (*.trk)|*.trk", "Alle Dateien (*.*)|*.*"}));
  EXPECT_EQ(form_->Edit1.Text(), Path("track20090315_74213.trk"));
  EXPECT_EQ(form_->Edit5.Text(), "15.03.2009 74213");
  EXPECT_EQ(form_->Edit2.Text(), Path("track20090315_74213.kml"));
}

TEST_F(BrowseTest, TheInputBrowseUsesTheRulesEditedInAnOpenPanelAndTheRememberedFolder) {
  WriteFile("routemill.ini", "[lastfiles]\nKMLP=/maps/\n");
  StartUp();
  form_->CheckBoxChanged(TComponent::CheckBox5, true);
  form_->TextChanged(TComponent::Edit7, "^(.*)\\.trk");
  form_->TextChanged(TComponent::Edit8, "$1-map.kml");
  dialogs_.open_answer = Path("ride.trk");
  form_->Click(TComponent::Button1);
  // An open panel disables Edit2 for the user, yet the browse button still fills it.
  EXPECT_FALSE(form_->Edit2.Enabled());
  EXPECT_EQ(form_->Edit2.Text(), "/maps/ride-map.kml");
  EXPECT_EQ(form_->Edit5.Text(), "ride.trk");
}

// No answer is set, so both dialogs return an empty optional, which stands for Cancel. Edit5 is
// checked too, because a browse that went on regardless would derive a new name into it.
TEST_F(BrowseTest, CancelledBrowsesChangeNothing) {
  StartUp();
  form_->TextChanged(TComponent::Edit1, "typed.trk");
  form_->TextChanged(TComponent::Edit2, "typed.kml");
  form_->TextChanged(TComponent::Edit5, "typed");
  form_->Click(TComponent::Button1);
  form_->Click(TComponent::Button2);
  EXPECT_EQ(form_->Edit1.Text(), "typed.trk");
  EXPECT_EQ(form_->Edit2.Text(), "typed.kml");
  EXPECT_EQ(form_->Edit5.Text(), "typed");
  EXPECT_EQ(dialogs_.save_presets, std::vector<std::string>{"typed.kml"});
  EXPECT_EQ(dialogs_.save_filters[0], std::vector<std::string>{"Google Earth File (*.kml)|*.kml"});
}

TEST_F(BrowseTest, TheOutputBrowseTakesTheNameAsChosenAndDerivesNothing) {
  StartUp();
  form_->TextChanged(TComponent::Edit5, "kept");
  // Chosen without an extension on purpose: .kml must not be added to it.
  dialogs_.save_answer = Path("map");
  form_->Click(TComponent::Button2);
  EXPECT_EQ(form_->Edit2.Text(), Path("map"));
  EXPECT_EQ(form_->Edit5.Text(), "kept");
}

// Shows the order of the steps after a file is picked: Edit1 is set, then Edit5 from the name rule
// in Edit4, then Edit2 from the file rule in Edit7. An error ends the chain without undoing
// earlier steps, so a broken file rule leaves the new placemark 15.03.2009 74213, while a broken
// name rule leaves the old one.
TEST_F(BrowseTest, AFailingRuleShowsItsErrorAndKeepsWhatWasDerivedBeforeIt) {
  struct Case {
    const char* broken_edit_name;
    TComponent broken_edit;
    const char* placemark;
  };
  const Case cases[] = {
      {"name rule", TComponent::Edit4, "before"},
      {"file rule", TComponent::Edit7, "15.03.2009 74213"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.broken_edit_name);
    // Each row needs a new form, or the rule broken by the row before would still be in its edit.
    // The recorder stays with the form from SetUp, so events_ says nothing about these forms.
    form_ = std::make_unique<TSDIAppForm>(dialogs_);
    dialogs_.errors.clear();
    StartUp();
    form_->TextChanged(TComponent::Edit5, "before");
    form_->TextChanged(TComponent::Edit2, "before.kml");
    // An opening bracket without its partner cannot be compiled as an expression.
    form_->TextChanged(c.broken_edit, "(unclosed");
    dialogs_.open_answer = Path("track20090315_74213.trk");
    form_->Click(TComponent::Button1);
    EXPECT_EQ(dialogs_.errors.size(), 1u);
    EXPECT_EQ(form_->Edit1.Text(), Path("track20090315_74213.trk"));
    EXPECT_EQ(form_->Edit5.Text(), c.placemark);
    EXPECT_EQ(form_->Edit2.Text(), "before.kml");
  }
}

// An empty rule is an error, not a rule that fits everything. The full list is compared, so the
// failed click reports just this one error.
TEST_F(BrowseTest, AnEmptyExpressionRaisesTheNotAssignedError) {
  StartUp();
  form_->TextChanged(TComponent::Edit4, "");
  dialogs_.open_answer = Path("a.trk");
  form_->Click(TComponent::Button1);
  EXPECT_EQ(dialogs_.errors,
            std::vector<std::string>{"TRegExpr(exec): Not Assigned Expression Property"});
}

using ExitTest = FormSandbox;

TEST_F(ExitTest, ExitAndTheCloseBoxEndTheProgramWithoutStoringAboutShowsTheBox) {
  StartUp();
  form_->Click(TComponent::Button5);
  EXPECT_EQ(events_.about_requests, 1);
  EXPECT_FALSE(form_->IsEndRequested());
  form_->Click(TComponent::Button4);
  form_->CloseBoxClicked();
  // The form passes on each request, the close box's after Button4's too, and does not fold them
  // into one.
  EXPECT_EQ(events_.end_requests, 2);
  EXPECT_FALSE(Exists(IniPath()));
}

}  // namespace
}  // namespace routemill
