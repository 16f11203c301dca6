// The start-up sequence: settings into the components, association state, command line,
// automatic conversion.
#include "form_sandbox.h"
#include "settings/description_codec.h"

namespace routemill {
namespace {

using StartUpTest = FormSandbox;

TEST_F(StartUpTest, WithoutSettingsFileTheComponentsHoldTheDefaults) {
  StartUp();
  EXPECT_EQ(form_->Edit1.Text(), "");
  EXPECT_EQ(form_->Edit3.Text(), "Tracks");
  EXPECT_EQ(form_->Edit5.Text(), "RouteXY");
  EXPECT_EQ(form_->ColorBox1.ItemIndex(), 10) << "Rot";
  // The width list starts at 1, so index 2 shows the text "3"; the cases of the next test have
  // index 0 showing "1".
  EXPECT_EQ(form_->ComboBox1.ItemIndex(), 2);
  EXPECT_EQ(form_->ComboBox1.Text(), "3");
  EXPECT_TRUE(form_->CheckBox2.Checked());
  EXPECT_FALSE(form_->CheckBox2.Enabled());
  EXPECT_FALSE(form_->Memo1.Text().empty());
  EXPECT_EQ(form_->Edit4.Text(), "^track([0-9]{4})([0-9]{2})([0-9]{2})_([0-9]{1,8})\\.trk");
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_FALSE(Exists(IniPath())) << "loading creates nothing";
}

TEST_F(StartUpTest, StoredValuesAreBroughtIntoTheComponentsRange) {
  struct Case {
    // The first field is the [googleearth] section of the settings file, the others are what the
    // components hold after loading it. A width_index of -1 means that no entry is selected, and
    // the width text is then empty.
    const char* ini;
    int position, width_index;
    const char* width_text;
    int color_entry;
    std::int32_t color;
  };
  // A transparency outside 0 to 255 goes to the nearer end: 300 becomes 255 and -5 becomes 0. A
  // width outside the list is not moved to a neighbour: 9 and -1 both leave it without a
  // selection. The color 305419896 is 0x12345678, which is no named color of the list, so it lands
  // in entry 0.
  const Case cases[] = {
      {"trans=300\nwidth=9\ncolor=305419896\n", 255, -1, "", 0, 0x12345678},
      {"trans=-5\nwidth=-1\ncolor=-16777201\n", 0, -1, "", 25, -16777201},  // "Schalterfläche"
      {"trans=128\nwidth=0\ncolor=0\n", 128, 0, "1", 1, 0},                 // "Schwarz"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    WriteFile("routemill.ini", std::string("[googleearth]\n") + c.ini);
    StartUp();
    EXPECT_EQ(form_->TrackBar1.Position(), c.position);
    EXPECT_EQ(form_->ComboBox1.ItemIndex(), c.width_index);
    EXPECT_EQ(form_->ComboBox1.Text(), c.width_text);
    EXPECT_EQ(form_->ColorBox1.ItemIndex(), c.color_entry);
    // Reading the components back must give the stored color even where the list has no name for
    // it, so that loading and saving does not change it.
    const TConversionSettings read = form_->ReadSettings();
    EXPECT_EQ(read.Transparency, c.position);
    EXPECT_EQ(read.LineColor, c.color);
    EXPECT_EQ(read.WidthText, c.width_text);
  }
}

TEST_F(StartUpTest, BothHeightOptionsStoredAreTickedAndLocked) {
  // With both height options stored, both boxes are locked in the ticked state, while CheckBox2,
  // locked under the defaults, becomes free and takes the stored extrude=0.
  WriteFile("routemill.ini", "[googleearth]\neah=1\nesih=1\nextrude=0\n");
  StartUp();
  EXPECT_TRUE(form_->CheckBox1.Checked());
  EXPECT_TRUE(form_->CheckBox6.Checked());
  EXPECT_FALSE(form_->CheckBox1.Enabled());
  EXPECT_FALSE(form_->CheckBox6.Enabled());
  EXPECT_TRUE(form_->CheckBox2.Enabled());
  EXPECT_FALSE(form_->CheckBox2.Checked());
  form_->CheckBoxChanged(TComponent::CheckBox1, false);
  EXPECT_TRUE(form_->CheckBox1.Checked()) << "a disabled box takes no input";
}

TEST_F(StartUpTest, AStoredDescriptionBreaksLinesAtEveryKindOfLineBreak) {
  // One break of each kind: CR, LF and CR LF. The pair must count as one break, or an empty line
  // would appear between c and d.
  WriteFile("routemill.ini", "[googleearth]\ndesc=" + EncodeText("a\rb\nc\r\nd") + "\n");
  StartUp();
  EXPECT_EQ(form_->Memo1.Text(), "a\r\nb\r\nc\r\nd");
}

// What the command line does, by its form; "T" is a track file name.
TEST_F(StartUpTest, TheCommandLineByItsForm) {
  // "derived" says whether a file argument led to new names, "converted" whether the conversion
  // ran and the form asked to end.
  struct Case {
    std::vector<std::string> arguments;
    const char* input;
    bool derived, converted;
  };
  const std::string track = CopyTrack("track20090315_74213.trk");
  // Only a lower-case "auto" in first place starts the conversion. "AUTO" is taken as a file name,
  // "auto" in second place has no effect, and neither does an extra "X". The converting case has
  // to stay last: nothing in the loop removes its KML file, and the cases before it expect that
  // none exists.
  const Case cases[] = {
      {{}, "last.trk", false, false},      {{track}, "T", true, false},
      {{track, "X"}, "T", true, false},    {{"AUTO", track}, "AUTO", true, false},
      {{track, "auto"}, "T", true, false}, {{"auto", track, "X"}, "T", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    WriteFile("routemill.ini", "[lastfiles]\ntrk=last.trk\nkml=last.kml\n");
    // A new form for each case, so that texts and the end request of the case before do not carry
    // over. The new object has no event receiver yet, hence the call after it, and the counter is
    // set back by hand because events_ outlives the form.
    form_ = std::make_unique<TSDIAppForm>(dialogs_);
    form_->SetEvents(&events_);
    events_.end_requests = 0;
    StartUp(c.arguments);
    EXPECT_EQ(form_->Edit1.Text(), std::string(c.input) == "T" ? track : c.input);
    // The date name can only come from the track file. For "AUTO" names are derived too, but from
    // a text without a date, so Edit5 must differ there.
    EXPECT_EQ(form_->Edit5.Text() == "15.03.2009 74213", c.derived && std::string(c.input) == "T");
    // last.kml survives in Edit2 only where nothing was derived.
    EXPECT_EQ(form_->Edit2.Text() != "last.kml", c.derived);
    EXPECT_EQ(form_->IsEndRequested(), c.converted);
    EXPECT_EQ(events_.end_requests, c.converted ? 1 : 0);
    EXPECT_EQ(Exists(Path("track20090315_74213.kml")), c.converted);
  }
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(StartUpTest, AutomaticModeConvertsAndStoresTheGivenFile) {
  const std::string track = CopyTrack("track20090315_74213.trk");
  StartUp({"auto", track});
  EXPECT_TRUE(form_->IsEndRequested());
  EXPECT_NE(ReadFile(Path("track20090315_74213.kml")).find("<name>15.03.2009 74213</name>"),
            std::string::npos);
  EXPECT_NE(ReadFile(IniPath()).find("trk=" + track), std::string::npos);
}

TEST_F(StartUpTest, AutomaticModeWithoutAFileConvertsTheLastOneOrShowsTheMessage) {
  // No settings file exists yet, so the input is empty: the message appears and the form stays
  // open for the user.
  StartUp({"auto"});
  EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"No Input File selected."});
  EXPECT_FALSE(form_->IsEndRequested());

  const std::string track = CopyTrack("a.trk");
  // The stored output is named differently from the input. If a name were derived from a.trk, the
  // result would be a.kml and last.kml would be missing.
  WriteFile("routemill.ini", "[lastfiles]\ntrk=" + track + "\nkml=" + Path("last.kml") + "\n");
  StartUp({"auto"});
  EXPECT_TRUE(Exists(Path("last.kml"))) << "the stored output path, nothing derived";
  EXPECT_TRUE(form_->IsEndRequested());
}

TEST_F(StartUpTest, AutomaticModeWithAMissingFileShowsTheMessageAndStays) {
  // Names are derived from the path alone, before the file is looked for, so Edit2 gets
  // missing.kml although there is no input to read.
  StartUp({"auto", Path("missing.trk")});
  EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"Input File doesn't exist."});
  EXPECT_EQ(form_->Edit1.Text(), Path("missing.trk"));
  EXPECT_EQ(form_->Edit2.Text(), Path("missing.kml"));
  EXPECT_FALSE(form_->IsEndRequested());
}

TEST_F(StartUpTest, AnInvalidStoredExpressionStopsTheSequenceBeforeConverting) {
  // The single "(" is an unclosed group, so the file rule cannot be compiled. The name rule still
  // has its default and runs first, which is why Edit5 is already filled when the error comes.
  WriteFile("routemill.ini", "[regexp]\nfilexpr=(\n");
  const std::string track = CopyTrack("a.trk");
  StartUp({"auto", track});
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_NE(dialogs_.errors[0].find("(pos "), std::string::npos) << dialogs_.errors[0];
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(form_->Edit1.Text(), track);
  EXPECT_EQ(form_->Edit5.Text(), "a.trk") << "the name rule ran before the file rule failed";
  EXPECT_FALSE(form_->IsEndRequested());
  EXPECT_FALSE(Exists(Path("a.kml")));
  // The same bytes as written above: a sequence that stopped early must not save the settings.
  EXPECT_EQ(ReadFile(IniPath()), "[regexp]\nfilexpr=(\n");
}

// Names are bytes: a file name that is not valid in the code page reaches the file system, the
// KML and the settings file unchanged.
TEST_F(StartUpTest, AFileNameOfAnyBytesIsConvertedUnchanged) {
  // DC and C3 start two-byte sequences that are not completed here, and FF never occurs in UTF-8.
  const std::string name = "Fahrt-\xDC\xFF\xC3-";  // no valid UTF-8
  const std::string track = CopyTrack(name + ".trk");
  StartUp({"auto", track});
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(Exists(Path(name + ".kml")));
  // The search includes the line end, so a name that was cut short or got something appended would
  // not be found.
  EXPECT_NE(ReadFile(IniPath()).find("trk=" + track + "\r\n"), std::string::npos);
}

TEST_F(StartUpTest, EditsTakeTextsOfAnyLength) {
  // Without "auto" the path is only put into the edit and read back, so no file of that name is
  // needed. A limit on the length of the edit's text would show as a shorter result.
  const std::string long_path(40000, 'p');
  StartUp({long_path});
  EXPECT_EQ(form_->ReadSettings().InputFile, long_path);
}

}  // namespace
}  // namespace routemill
