// Each control shows its component of the form, whoever changed it, and the enabling rules reach
// the controls.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "convert/color_entries.h"
#include "ui_win32/wide_text.h"
#include "window_sandbox.h"

namespace routemill {
namespace {

using MirrorTest = WindowSandbox;

// Reads the control's own style bit. IsWindowVisible would also demand visible parents, and
// several tests here never display the main window.
bool Shown(HWND control) { return (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0; }

bool Ticked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// CB_ERR is -1, the same value the components use for no item, so the two compare without
// conversion.
LRESULT Selected(HWND list) { return SendMessageW(list, CB_GETCURSEL, 0, 0); }

// What the control shows against what its component holds, for every kind of component.
void ExpectShows(const TSDIAppForm& form, TComponent id, HWND control) {
  SCOPED_TRACE(ComponentName(id));
  const TControl& component = form.Component(id);
  // The enabled state is compared for every component. One that fits none of the branches below is
  // checked for nothing else.
  EXPECT_EQ(IsWindowEnabled(control) != FALSE, component.Enabled());
  if (const auto* edit = dynamic_cast<const TEdit*>(&component)) {
    EXPECT_EQ(AnsiText(control), edit->Text());
  } else if (const auto* memo = dynamic_cast<const TMemo*>(&component)) {
    EXPECT_EQ(AnsiText(control), memo->Text());
  } else if (const auto* box = dynamic_cast<const TCheckBox*>(&component)) {
    EXPECT_EQ(Ticked(control), box->Checked());
  } else if (const auto* panel = dynamic_cast<const TPanel*>(&component)) {
    EXPECT_EQ(Shown(control), panel->Visible());
  } else if (const auto* colors = dynamic_cast<const TColorBox*>(&component)) {
    EXPECT_EQ(Selected(control), colors->ItemIndex());
  } else if (const auto* width = dynamic_cast<const TWidthBox*>(&component)) {
    // Index and text are both compared, because a typed width may match no item and then only the
    // text tells it.
    EXPECT_EQ(Selected(control), width->ItemIndex());
    EXPECT_EQ(AnsiText(control), width->Text());
  } else if (const auto* slider = dynamic_cast<const TTrackBar*>(&component)) {
    EXPECT_EQ(SendMessageW(control, TBM_GETPOS, 0, 0), slider->Position());
  }
}

void ExpectEveryControlShowsItsComponent(const TSDIAppForm& form, const TSDIAppWindow& window) {
  for (std::size_t i = 0; i < kComponentCount; ++i) {
    const TComponent id = TComponent(i);
    HWND control = window.Control(id);
    // Stops before a null control is used. A fatal assertion leaves this helper only, so the
    // calling test goes on.
    ASSERT_NE(control, nullptr) << ComponentName(id);
    ExpectShows(form, id, control);
  }
}

TEST_F(MirrorTest, EveryControlShowsItsComponentAfterStartUpAndAfterEachChange) {
  ExpectEveryControlShowsItsComponent(*form_, *window_);  // the design values
  // Written before StartUp, which reads it. The colour 16711680 is 0xFF0000, blue in the high
  // byte, hence "Blau". The width is an index, so 5 shows the text "6", and eah=1 ticks CheckBox1,
  // which disables CheckBox6.
  WriteFile("routemill.ini",
            "[lastfiles]\ntrk=in.trk\nkml=out.kml\n[googleearth]\ndirname=Ordner\n"
            "polyname=Spur\neah=1\ncolor=16711680\ntrans=77\nwidth=5\n"
            "[regexp]\npolyxpr=a\npolycon=b\nfilexpr=c\nfilecon=d\n");
  StartUp();
  ExpectEveryControlShowsItsComponent(*form_, *window_);
  EXPECT_EQ(AnsiText(Find("Edit3")), "Ordner");
  EXPECT_EQ(AnsiText(Find("Edit8")), "d");
  EXPECT_TRUE(Ticked(Find("CheckBox1")));
  EXPECT_FALSE(IsWindowEnabled(Find("CheckBox6")));
  EXPECT_EQ(WindowText(Find("ColorBox1")), L"Blau");
  EXPECT_EQ(SendMessageW(Find("TrackBar1"), TBM_GETPOS, 0, 0), 77);
  EXPECT_EQ(Selected(Find("ComboBox1")), 5);
  EXPECT_EQ(AnsiText(Find("ComboBox1")), "6");

  // The lone line feed has to arrive in the control as carriage return and line feed.
  form_->TextChanged(TComponent::Memo1, "eins\nzwei");
  form_->WidthItemChosen(42);                           // no item, no text
  form_->CheckBoxChanged(TComponent::CheckBox5, true);  // the file panel open: fields disabled
  ExpectEveryControlShowsItsComponent(*form_, *window_);
  EXPECT_EQ(AnsiText(Find("Memo1")), "eins\r\nzwei");
  EXPECT_TRUE(Shown(Find("Panel2")));
  EXPECT_FALSE(IsWindowEnabled(Find("Edit1")));
  EXPECT_EQ(Selected(Find("ComboBox1")), CB_ERR);
  EXPECT_EQ(AnsiText(Find("ComboBox1")), "");

  // Button7 closes the file panel, which makes the fields usable again.
  form_->Click(TComponent::Button7);
  form_->ColorEntryChosen(16, false);
  ExpectEveryControlShowsItsComponent(*form_, *window_);
  EXPECT_FALSE(Shown(Find("Panel2")));
  EXPECT_TRUE(IsWindowEnabled(Find("Edit1")));
  EXPECT_EQ(WindowText(Find("ColorBox1")), L"Wei\u00DF");
}

// The enabling rules, seen in the controls: which are usable after each step of the user.
TEST_F(MirrorTest, TheEnablingRulesReachTheControls) {
  StartUp();
  struct Step {
    TComponent box;
    bool checked;
    std::vector<const char*> enabled, disabled;
  };
  // The steps build on each other. CheckBox1 is unticked in the second, so CheckBox2 is still
  // disabled in the last. The last also expects the fields to be free although CheckBox4 was
  // ticked in the third, so the name panel may no longer hold them.
  const Step steps[] = {
      {TComponent::CheckBox1, true, {"CheckBox1", "CheckBox2"}, {"CheckBox6"}},
      {TComponent::CheckBox1, false, {"CheckBox1", "CheckBox6"}, {"CheckBox2"}},
      {TComponent::CheckBox4,
       true,
       {"Button1", "Button2", "Button3", "Button4", "Button5", "CheckBox4", "CheckBox5", "Edit4",
        "Edit6", "Edit7", "Edit8"},
       {"CheckBox3", "CheckBox1", "CheckBox6", "CheckBox2", "Edit1", "Edit2", "Edit3", "Edit5",
        "Memo1", "ComboBox1", "TrackBar1", "ColorBox1"}},
      {TComponent::CheckBox5, true, {"Button7", "CheckBox4"}, {"Edit1", "ColorBox1"}},
      {TComponent::CheckBox5, false, {"CheckBox3", "Edit1", "ComboBox1"}, {"CheckBox2"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(ComponentName(step.box)) + (step.checked ? " ticked" : " unticked"));
    form_->CheckBoxChanged(step.box, step.checked);
    for (const char* name : step.enabled) EXPECT_TRUE(IsWindowEnabled(Find(name))) << name;
    for (const char* name : step.disabled) EXPECT_FALSE(IsWindowEnabled(Find(name))) << name;
  }
}

TEST_F(MirrorTest, ATextThatTheProgramPutsInShowsItsStart) {
  // Displayed before StartUp, so that the long path is put into fields that are already on the
  // screen.
  Display();
  StartUp(
      {"C:\\a\\long\\folder\\name\\that\\does\\not\\fit\\into\\the\\field\\at\\all\\track.trk"});
  for (const char* name : {"Edit1", "Edit2"}) {
    // Begins at 1, so an unanswered message cannot pass for a selection at the start.
    DWORD start = 1;
    SendMessageW(Find(name), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    EXPECT_EQ(start, 0u) << name;
    // The low word is the x position, negative when the text is scrolled to the left. Without the
    // cast to short, -10 would read as 65526 and pass.
    const auto first = static_cast<short>(LOWORD(SendMessageW(Find(name), EM_POSFROMCHAR, 0, 0)));
    EXPECT_GE(first, 0) << name << ": the first character is in view";
  }
}

// The code page of the test prefix is 1252: its bytes show as their characters and come back.
TEST_F(MirrorTest, TextsCrossBetweenTheFormAndTheControlsInTheCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "the code page is " << GetACP();
  // The literal is split because a hex escape takes every hex digit that follows, and "be" would
  // become part of it. In code page 1252 the bytes DC and 80 are the U umlaut and the euro sign.
  form_->TextChanged(TComponent::Edit3,
                     "\xDC"
                     "bersicht \x80");
  EXPECT_EQ(WindowText(Find("Edit3")), L"\u00DCbersicht \u20AC");
  // The other direction: a text set in the control has to reach the form as bytes of the code
  // page.
  SetWindowTextW(Find("Edit3"), L"\u00E4\u00DF \u20AC");
  EXPECT_EQ(form_->Edit3.Text(), "\xE4\xDF \x80");
}

TEST_F(MirrorTest, TheCustomEntryShowsTheColourItHolds) {
  WriteFile("routemill.ini", "[googleearth]\ncolor=1193046\n");  // 0x123456, not in the list
  StartUp();
  HWND list = Find("ColorBox1");
  EXPECT_EQ(Selected(list), kCustomColorEntry);
  // GetPixel reads what is on the screen, so the window has to be shown and painted first.
  Display();
  RECT field;
  GetClientRect(list, &field);
  HDC dc = GetDC(list);
  // Inside the square at the field's left.
  const COLORREF shown = GetPixel(dc, field.left + 8, (field.top + field.bottom) / 2);
  ReleaseDC(list, dc);
  // A COLORREF keeps red in the low byte, so this is red 0x56, green 0x34, blue 0x12, the same
  // order as in the settings file.
  EXPECT_EQ(shown, static_cast<COLORREF>(0x123456));
}

}  // namespace
}  // namespace routemill
