// What the user does in the controls reaches the form, on either face.
#include <functional>

#include "convert/color_entries.h"
#include "window_case.h"

namespace routemill {
namespace {

// Works the main window's controls with keys and clicks and checks what arrives in the form's
// components and in the fake dialogs. SetUp starts the form and displays the window, because keys
// and clicks need an active window. Several cases first bring the form into a state by calling its
// handlers directly, then act through the window and look at the form again.
class InputCase : public WindowCase {
 protected:
  void SetUp() override {
    WindowCase::SetUp();
    Open();
  }
};

TEST_F(InputCase, TypingClickingAndSlidingChangeTheComponents) {
  window_->Focus("Edit3");
  window_->Press(TKey::End);  // a text the program put in shows its start
  window_->Type("-neu");
  EXPECT_EQ(form_->Edit3.Text(), "Tracks-neu");

  // Emptied through the form, so that the memo holds nothing but what is typed next.
  form_->TextChanged(kDescriptionMemo, "");
  window_->Focus("Memo1");
  window_->Type("a");
  window_->Press(TKey::Return);
  window_->Type("b");
  EXPECT_EQ(form_->Memo1.Text(), "a\r\nb") << "Enter starts a new line";

  window_->Click("CheckBox1");
  EXPECT_TRUE(form_->CheckBox1.Checked());
  EXPECT_FALSE(window_->Enabled("CheckBox6")) << "the handler ran and its rule was shown";

  window_->Focus("TrackBar1");
  window_->Press(TKey::Right);
  window_->Press(TKey::PageUp);  // the page step is 0
  // Only the Right key counts: PageUp adds 0, so the position stays at 1.
  EXPECT_EQ(form_->TrackBar1.Position(), 1);

  // The order matters: opening the name panel is what disables CheckBox3 for the click that
  // follows.
  window_->Click("CheckBox4");
  EXPECT_TRUE(form_->Panel1.Visible());
  window_->Click("CheckBox3");  // disabled: nothing happens
  EXPECT_FALSE(form_->CheckBox3.Checked());
  EXPECT_FALSE(window_->Checked("CheckBox3"));
  EXPECT_TRUE(dialogs_.questions.empty());
}

TEST_F(InputCase, ButtonsRunTheirHandlers) {
  window_->Click("Button3");
  EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"No Input File selected."});
  window_->Click("Button5");
  EXPECT_TRUE(window_->AboutShown());
  // The About box is still open here, so this also shows that it does not block the main window.
  window_->Click("Button4");
  EXPECT_TRUE(form_->IsEndRequested());
}

TEST_F(InputCase, TheCloseBoxEndsTheProgramWithoutStoring) {
  window_->CloseWindow();
  EXPECT_TRUE(form_->IsEndRequested());
  EXPECT_FALSE(Exists(IniPath()));
}

TEST_F(InputCase, EnterOnAFocusedButtonClicksIt) {
  struct Case {
    const char* button;
    std::function<bool()> clicked;
  };
  // Each check runs after its key press and looks for a trace of that button's handler; the counts
  // of exactly 1 also catch a handler that runs twice. All cases share one form, so Button4, which
  // requests the end, comes last.
  const Case cases[] = {
      {"Button1", [&] { return dialogs_.open_presets.size() == 1; }},
      {"Button2", [&] { return dialogs_.save_presets.size() == 1; }},
      {"Button3", [&] { return dialogs_.messages.size() == 1; }},
      {"Button7", [&] { return !form_->CheckBox5.Checked(); }},
      {"Button4", [&] { return form_->IsEndRequested(); }},
  };
  // Button7 lies in the file panel and can take the focus only while that is open; its click
  // closes the panel, seen as CheckBox5 unticked.
  form_->CheckBoxChanged(kFilePanelBox, true);
  for (const Case& c : cases) {
    window_->Focus(c.button);
    window_->Press(TKey::Return);
    EXPECT_TRUE(c.clicked()) << c.button;
  }
}

TEST_F(InputCase, EnterOnTheFocusedAboutButtonShowsTheBox) {
  window_->Focus("Button5");
  window_->Press(TKey::Return);
  EXPECT_TRUE(window_->AboutShown());
}

TEST_F(InputCase, AClickAnywhereInTheTallExtrudeBoxTogglesIt) {
  // CheckBox2 is usable only while the height export is ticked.
  form_->CheckBoxChanged(kExportHeightBox, true);
  ASSERT_TRUE(window_->Enabled("CheckBox2"));
  const bool before = form_->CheckBox2.Checked();
  // Negative offsets count from the bottom right corner, so this click lands 3 pixels inside it,
  // away from the indicator and the text's start.
  window_->Click("CheckBox2", -3, -3);
  EXPECT_NE(form_->CheckBox2.Checked(), before);
}

TEST_F(InputCase, TabFollowsTheWindowsTabOrderAndSkipsWhatCannotTakeTheFocus) {
  form_->CheckBoxChanged(kExportHeightBox, true);  // "Export speed in height" disabled
  struct Case {
    bool panel;  // the name panel open
    std::vector<std::string> order;
  };
  // Each order ends with the control it began with, so the last Tab must wrap round. CheckBox6 is
  // missing because the tick above disables it.
  const Case cases[] = {
      {false,
       {"Edit1", "Edit2", "Button1", "Button2", "CheckBox3", "CheckBox5", "Edit3", "Edit5",
        "ColorBox1", "ComboBox1", "Memo1", "CheckBox1", "CheckBox2", "TrackBar1", "CheckBox4",
        "Button3", "Button4", "Button5", "Edit1"}},
      {true,
       {"Button1", "Button2", "CheckBox5", "CheckBox4", "Button3", "Button4", "Button5", "Button6",
        "Edit4", "Edit6", "Button1"}},
  };
  for (const Case& c : cases) {
    form_->CheckBoxChanged(kNamePanelBox, c.panel);
    window_->Focus(c.order.front().c_str());
    // Starts with the focus actually held, so a control that refused it shows up as a difference.
    // The 11 names of the second case then take 10 Tabs.
    std::vector<std::string> visited = {window_->FocusName()};
    for (std::size_t i = 1; i < c.order.size(); ++i) {
      window_->Press(TKey::Tab);
      visited.push_back(window_->FocusName());
    }
    EXPECT_EQ(visited, c.order);
  }
}

class WidthListCase : public InputCase {
 protected:
  void SetUp() override {
    InputCase::SetUp();
    window_->Focus("ComboBox1");
    window_->SelectAll("ComboBox1");
  }
  // The list is closed first because the base TearDown destroys the driver.
  void TearDown() override {
    window_->CloseList("ComboBox1");
    InputCase::TearDown();
  }
};

TEST_F(WidthListCase, ATypedCharacterCompletesDropsTheListDownAndSelectsTheItem) {
  window_->Type("4");
  // The index counts from 0 and the widths from 1, so "4" is entry 3.
  EXPECT_EQ(form_->ComboBox1.ItemIndex(), 3);
  EXPECT_EQ(window_->Text("ComboBox1"), "4");
  EXPECT_EQ(window_->Value("ComboBox1"), 3);
  EXPECT_TRUE(window_->ListDropped("ComboBox1")) << "drops down at the first typed character";
}

TEST_F(WidthListCase, KeysInTheOpenListKeepWhatWasTyped) {
  struct Case {
    const char* typed;
    std::vector<TKey> keys;
    int index;
    const char* text;
  };
  // "12" matches no entry, so the index becomes -1 while the text stays. In the last case nothing
  // is typed: End drops the selection of "3", the text of entry 2, and Backspace deletes that one
  // character.
  const Case cases[] = {{"4", {TKey::Return}, 3, "4"},
                        {"12", {TKey::Return}, -1, "12"},
                        {"", {TKey::End, TKey::Backspace}, -1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Puts every case back on entry 2, whatever the one before left.
    form_->WidthItemChosen(2);
    window_->SelectAll("ComboBox1");
    window_->Type(c.typed);
    for (const TKey key : c.keys) window_->Press(key);
    // Only Return has to close the list; after Backspace it may be open or closed.
    EXPECT_FALSE(window_->ListDropped("ComboBox1") && c.keys.back() == TKey::Return);
    EXPECT_EQ(form_->ComboBox1.ItemIndex(), c.index);
    EXPECT_EQ(form_->ComboBox1.Text(), c.text);
    EXPECT_EQ(window_->Text("ComboBox1"), c.text);
    window_->CloseList("ComboBox1");
  }
}

TEST_F(WidthListCase, AnItemChosenWithTheArrowKeysIsSelected) {
  window_->Press(TKey::Down);
  EXPECT_EQ(form_->ComboBox1.ItemIndex(), 3);
  EXPECT_EQ(form_->ComboBox1.Text(), "4");
}

TEST_F(InputCase, TheCustomColourEntryOpensTheDialogFromTheListOrWithEnterNotWithArrows) {
  window_->Focus("ColorBox1");
  window_->ChooseFromList("ColorBox1", 5);
  EXPECT_EQ(form_->ColorBox1.ItemIndex(), 5);
  // Up and Home move through the closed list and end on the custom entry; merely arriving there
  // must not open the dialog.
  window_->Press(TKey::Up);
  window_->Press(TKey::Home);
  EXPECT_EQ(form_->ColorBox1.ItemIndex(), kCustomColorEntry);
  EXPECT_TRUE(dialogs_.color_presets.empty());

  dialogs_.color_answer = 1 + 2 * 256 + 3 * 65536;
  window_->Press(TKey::Return);
  EXPECT_EQ(form_->ReadSettings().LineColor, 1 + 2 * 256 + 3 * 65536);

  // Another entry is chosen in between, so the second dialog's preset shows whether the custom
  // colour was remembered.
  window_->ChooseFromList("ColorBox1", 3);
  dialogs_.color_answer = 255;
  window_->ChooseFromList("ColorBox1", kCustomColorEntry);
  // The first dialog was offered 0, the second 197121 (1 + 512 + 196608), the colour answered
  // before and not that of entry 3.
  EXPECT_EQ(dialogs_.color_presets, (std::vector<std::int32_t>{0, 1 + 2 * 256 + 3 * 65536}));
  EXPECT_EQ(form_->ColorBox1.ItemIndex(), kCustomColorEntry) << "the custom entry, not \"Rot\"";
  EXPECT_EQ(window_->Value("ColorBox1"), kCustomColorEntry);
  EXPECT_EQ(form_->ReadSettings().LineColor, 255);
}

}  // namespace
}  // namespace routemill
