// Each control shows its component of the form, whoever changed it, and the enabling rules reach
// the controls, on either face.
#include "window_case.h"

namespace routemill {
namespace {

using MirrorCase = WindowCase;

// What the control shows against what its component holds, for every kind of component.
void ExpectShows(const TSDIAppForm& form, const TWindowDriver& window, TComponent id) {
  const char* name = ComponentName(id);
  SCOPED_TRACE(name);
  const TControl& component = form.Component(id);
  // A failed ASSERT leaves only this helper, so the caller goes on with the next component.
  ASSERT_TRUE(window.Has(name));
  EXPECT_EQ(window.Enabled(name), component.Enabled());
  // The component's class decides what is compared. One that matches no branch is checked only for
  // its presence and its enabled state.
  if (const auto* edit = dynamic_cast<const TEdit*>(&component)) {
    EXPECT_EQ(window.Text(name), edit->Text());
  } else if (const auto* memo = dynamic_cast<const TMemo*>(&component)) {
    EXPECT_EQ(window.Text(name), memo->Text());
  } else if (const auto* box = dynamic_cast<const TCheckBox*>(&component)) {
    EXPECT_EQ(window.Checked(name), box->Checked());
  } else if (const auto* panel = dynamic_cast<const TPanel*>(&component)) {
    EXPECT_EQ(window.Shown(name), panel->Visible());
  } else if (const auto* colors = dynamic_cast<const TColorBox*>(&component)) {
    EXPECT_EQ(window.Value(name), colors->ItemIndex());
  } else if (const auto* width = dynamic_cast<const TWidthBox*>(&component)) {
    // Index and text are compared separately because a typed width can match no entry: the index
    // is then -1 beside a text that is not empty.
    EXPECT_EQ(window.Value(name), width->ItemIndex());
    EXPECT_EQ(window.Text(name), width->Text());
  } else if (const auto* slider = dynamic_cast<const TTrackBar*>(&component)) {
    EXPECT_EQ(window.Value(name), slider->Position());
  }
}

void ExpectEveryControlShowsItsComponent(const TSDIAppForm& form, const TWindowDriver& window) {
  // Relies on the TComponent values running from 0 without gaps.
  for (std::size_t i = 0; i < kComponentCount; ++i) ExpectShows(form, window, TComponent(i));
}

TEST_F(MirrorCase, EveryControlShowsItsComponentAfterStartUpAndAfterEachChange) {
  // StartUp has not run yet, so this covers what the window took over when it was made.
  ExpectEveryControlShowsItsComponent(*form_, *window_);  // the design values
  WriteFile("routemill.ini",
            "[lastfiles]\ntrk=in.trk\nkml=out.kml\n[googleearth]\ndirname=Ordner\n"
            "polyname=Spur\neah=1\ncolor=16711680\ntrans=77\nwidth=5\n"
            "[regexp]\npolyxpr=a\npolycon=b\nfilexpr=c\nfilecon=d\n");
  // The file must be written before this call, which reads it. The window exists already, so the
  // new values have to reach it as changes.
  StartUp();
  ExpectEveryControlShowsItsComponent(*form_, *window_);
  // Fixed values beside the comparison above, which would also pass if form and window agreed on a
  // wrong value.
  EXPECT_EQ(window_->Text("Edit3"), "Ordner");
  EXPECT_EQ(window_->Text("Edit8"), "d");
  EXPECT_TRUE(window_->Checked("CheckBox1"));
  EXPECT_FALSE(window_->Enabled("CheckBox6"));
  // 16711680 is 255 * 65536: full blue with no green or red.
  EXPECT_EQ(window_->Caption("ColorBox1"), "Blau");
  EXPECT_EQ(window_->Value("TrackBar1"), 77);
  EXPECT_EQ(window_->Value("ComboBox1"), 5);
  // The file stores the index, so width=5 shows as "6".
  EXPECT_EQ(window_->Text("ComboBox1"), "6");

  form_->TextChanged(kDescriptionMemo, "eins\nzwei");
  // -1 selects no entry and must also empty the text.
  form_->WidthItemChosen(-1);
  form_->CheckBoxChanged(kFilePanelBox, true);  // the file panel open: fields disabled
  ExpectEveryControlShowsItsComponent(*form_, *window_);
  // The lone line feed passed in comes back as carriage return and line feed.
  EXPECT_EQ(window_->Text("Memo1"), "eins\r\nzwei");
  EXPECT_TRUE(window_->Shown("Panel2"));
  EXPECT_FALSE(window_->Enabled("Edit1"));
  EXPECT_EQ(window_->Value("ComboBox1"), -1);
  EXPECT_EQ(window_->Text("ComboBox1"), "");

  form_->Click(kFilePanelCloseButton);
  form_->ColorEntryChosen(16, false);
  ExpectEveryControlShowsItsComponent(*form_, *window_);
  EXPECT_FALSE(window_->Shown("Panel2"));
  EXPECT_TRUE(window_->Enabled("Edit1"));
  EXPECT_EQ(window_->Caption("ColorBox1"), "Weiß");
}

// The enabling rules, seen in the controls: which are usable after each step of the user.
TEST_F(MirrorCase, TheEnablingRulesReachTheControls) {
  StartUp();
  struct Step {
    TComponent box;
    bool checked;
    std::vector<const char*> enabled, disabled;
  };
  // The steps build on each other. The name panel's box is never unticked here, yet unticking the
  // file panel's box frees CheckBox3 and Edit1 again, so opening the file panel has to close the
  // name panel. CheckBox2 is still disabled at the end because the second step unticked the height
  // export.
  const Step steps[] = {
      {kExportHeightBox, true, {"CheckBox1", "CheckBox2"}, {"CheckBox6"}},
      {kExportHeightBox, false, {"CheckBox1", "CheckBox6"}, {"CheckBox2"}},
      {kNamePanelBox,
       true,
       {"Button1", "Button2", "Button3", "Button4", "Button5", "CheckBox4", "CheckBox5", "Edit4",
        "Edit6", "Edit7", "Edit8"},
       {"CheckBox3", "CheckBox1", "CheckBox6", "CheckBox2", "Edit1", "Edit2", "Edit3", "Edit5",
        "Memo1", "ComboBox1", "TrackBar1", "ColorBox1"}},
      {kFilePanelBox, true, {"Button7", "CheckBox4"}, {"Edit1", "ColorBox1"}},
      {kFilePanelBox, false, {"CheckBox3", "Edit1", "ComboBox1"}, {"CheckBox2"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(ComponentName(step.box)) + (step.checked ? " ticked" : " unticked"));
    form_->CheckBoxChanged(step.box, step.checked);
    for (const char* name : step.enabled) EXPECT_TRUE(window_->Enabled(name)) << name;
    for (const char* name : step.disabled) EXPECT_FALSE(window_->Enabled(name)) << name;
  }
}

TEST_F(MirrorCase, ATextThatTheProgramPutsInShowsItsStart) {
  // Displayed before the start, the reverse of Open, so that the long path arrives in fields
  // already on the screen, where a caret left at the end would scroll the start out of view.
  window_->Display();
  StartUp({"/a/long/folder/name/that/does/not/fit/into/the/field/at/all/track.trk"});
  for (const char* name : {"Edit1", "Edit2", "Edit4"}) {
    EXPECT_EQ(window_->FirstVisibleCharacter(name), 0) << name;
  }
}

// A byte that the code page does not define travels through an edit field and back unchanged,
// beside the user's typing.
TEST_F(MirrorCase, AByteTheCodePageLacksSurvivesAnEditField) {
  Open();
  // The literal is split because \x takes in every hex digit that follows, and b is one: unsplit,
  // it would be read as part of the escape.
  const std::string bytes =
      "a\x81"
      "b";  // undefined in code page 1252 and no UTF-8 sequence either
  form_->TextChanged(kFolderNameEdit, bytes);
  EXPECT_EQ(window_->Text("Edit3"), bytes);
  window_->Focus("Edit3");
  // Moves the caret behind the text put in by the program, so that the x is appended.
  window_->Press(TKey::End);
  window_->Type("x");
  EXPECT_EQ(form_->Edit3.Text(), bytes + "x");
}

}  // namespace
}  // namespace routemill
