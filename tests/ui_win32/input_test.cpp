// What the user does in the controls reaches the form, with the keyboard habits of the standard
// controls.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <functional>

#include "convert/color_entries.h"
#include "window_sandbox.h"

namespace routemill {
namespace {

// Starts every test with the settings loaded and the window in front, because simulated keys go to
// the foreground window. A derived fixture has to call this SetUp before it looks up or focuses a
// control.
class InputTest : public WindowSandbox {
 protected:
  void SetUp() override {
    WindowSandbox::SetUp();
    StartUp();
    Display();
  }
  // Sets the focus directly instead of tabbing there, then handles the messages this caused before
  // the test sends its keys.
  void Focus(const char* name) {
    SetFocus(Find(name));
    Pump();
  }
};

TEST_F(InputTest, TypingClickingAndSlidingChangeTheComponents) {
  Focus("Edit3");
  // End moves the caret behind the text. 'X' is a key code, not a character: without Shift the key
  // types a small x, so "Tracks" becomes "Tracksx".
  Press({VK_END, 'X'});
  EXPECT_EQ(form_->Edit3.Text(), "Tracksx");

  Focus("Memo1");
  // Empties the memo first, so that the expected text comes from the three keys alone.
  SetWindowTextW(Find("Memo1"), L"");
  Press({'A', VK_RETURN, 'B'});
  EXPECT_EQ(form_->Memo1.Text(), "a\r\nb") << "Enter starts a new line";

  Click(Find("CheckBox1"), {4, 4});
  EXPECT_TRUE(form_->CheckBox1.Checked());
  EXPECT_FALSE(IsWindowEnabled(Find("CheckBox6"))) << "the handler ran and its rule was shown";

  Focus("TrackBar1");
  // Right moves the slider by one. Page Up would move it back if it had a step, so 1 shows that it
  // changed nothing.
  Press({VK_RIGHT, VK_PRIOR});  // the page step is 0
  EXPECT_EQ(form_->TrackBar1.Position(), 1);

  Click(Find("CheckBox4"), {4, 4});
  EXPECT_TRUE(form_->Panel1.Visible());
  // Opening the name panel above disabled CheckBox3. A sent message still reaches a disabled
  // window, unlike a mouse click, so both the form and the tick have to stay as they were.
  SendMessageW(Find("CheckBox3"), BM_CLICK, 0, 0);  // disabled: the form takes no input
  EXPECT_FALSE(form_->CheckBox3.Checked());
  EXPECT_NE(SendMessageW(Find("CheckBox3"), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(InputTest, AClickAnywhereInTheTallExtrudeBoxTogglesIt) {
  // CheckBox2 can be used only while CheckBox1 is ticked.
  form_->CheckBoxChanged(TComponent::CheckBox1, true);
  HWND extrude = Find("CheckBox2");
  RECT area;
  GetClientRect(extrude, &area);
  const bool before = form_->CheckBox2.Checked();
  // The right and bottom edges of a client area lie just outside it, so three less is a point
  // inside the lower right corner, far from the square and the caption's start.
  Click(extrude, {area.right - 3, area.bottom - 3});
  EXPECT_NE(form_->CheckBox2.Checked(), before);
}

TEST_F(InputTest, ButtonsRunTheirHandlersEachClickAndExitEndsTheLoopOnce) {
  Click(Find("Button3"), {4, 4});
  EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"No Input File selected."});
  // The same point straight after the first click, so Windows may report the pair as a double
  // click. The handler has to run for both.
  Click(Find("Button3"), {4, 4});  // a double click is two clicks
  EXPECT_EQ(dialogs_.messages.size(), 2u);
  Click(Find("Button5"), {4, 4});
  EXPECT_TRUE(IsWindowVisible(about_box_.Handle()));
  // Neither Button3 nor Button5 may ask for the end; the count below then belongs to Button4
  // alone.
  EXPECT_EQ(TakeQuitRequests(), 0);
  SendMessageW(Find("Button4"), BM_CLICK, 0, 0);
  SendMessageW(Find("Button4"), BM_CLICK, 0, 0);
  EXPECT_TRUE(form_->IsEndRequested());
  EXPECT_EQ(TakeQuitRequests(), 1);
}

TEST_F(InputTest, TheCloseBoxEndsTheProgramWithoutStoring) {
  SendMessageW(window_->Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(form_->IsEndRequested());
  EXPECT_EQ(TakeQuitRequests(), 1);
  EXPECT_TRUE(IsWindow(window_->Handle())) << "the window lives until the program ends";
  // Nothing in this test has written the settings file before, so finding it here would mean that
  // closing stored the settings.
  EXPECT_FALSE(Exists("routemill.ini"));
}

TEST_F(InputTest, EnterOnAFocusedButtonClicksIt) {
  struct Case {
    const char* button;
    std::function<bool()> clicked;
  };
  // Button4 comes last: once it has requested the end, Pump stops at WM_QUIT and keys for later
  // cases might not be handled. The recorded lists hold everything since the start, so a size of 1
  // means exactly one click.
  const Case cases[] = {
      {"Button1", [&] { return dialogs_.open_presets.size() == 1; }},
      {"Button2", [&] { return dialogs_.save_presets.size() == 1; }},
      {"Button3", [&] { return dialogs_.messages.size() == 1; }},
      {"Button7", [&] { return !form_->CheckBox5.Checked(); }},
      {"Button4", [&] { return form_->IsEndRequested(); }},
  };
  // Opens the file panel, so that Button7 can take the focus. Its case then sees CheckBox5
  // unticked again.
  form_->CheckBoxChanged(TComponent::CheckBox5, true);
  for (const Case& c : cases) {
    Focus(c.button);
    Press({VK_RETURN});
    EXPECT_TRUE(c.clicked()) << c.button;
  }
}

TEST_F(InputTest, TabFollowsTheWindowsTabOrderAndSkipsWhatCannotTakeTheFocus) {
  form_->CheckBoxChanged(TComponent::CheckBox1, true);  // "Export speed in height" disabled
  struct Case {
    bool panel;  // the name panel open
    std::vector<std::string> order;
  };
  // Each order ends with its first name, to show that Tab wraps around. The first case has 18
  // stops and so 18 Tab presses; CheckBox6 is missing because it is disabled.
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
    form_->CheckBoxChanged(TComponent::CheckBox4, c.panel);
    Focus(c.order.front().c_str());
    // The starting control is already the first entry, so the loop presses Tab once for each
    // remaining name. For the width list FocusName climbs from its edit part to the list.
    std::vector<std::string> visited = {FocusName()};
    for (std::size_t i = 1; i < c.order.size(); ++i) {
      Press({VK_TAB});
      visited.push_back(FocusName());
    }
    EXPECT_EQ(visited, c.order);
  }
}

class WidthListTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    list_ = Find("ComboBox1");
    Focus("ComboBox1");  // takes the focus with the text selected
  }
  // The list is closed while the window still exists; the base TearDown destroys it, and list_ is
  // of no use after that.
  void TearDown() override {
    SendMessageW(list_, CB_SHOWDROPDOWN, FALSE, 0);
    InputTest::TearDown();
  }
  bool Dropped() const { return SendMessageW(list_, CB_GETDROPPEDSTATE, 0, 0) != 0; }
  HWND list_ = nullptr;
};

TEST_F(WidthListTest, ATypedCharacterCompletesDropsTheListDownAndSelectsTheItem) {
  Press({'4'});
  // The index counts from 0 and the texts from 1, so "4" is item 3.
  EXPECT_EQ(form_->ComboBox1.ItemIndex(), 3);
  EXPECT_EQ(AnsiText(list_), "4");
  EXPECT_EQ(SendMessageW(list_, CB_GETCURSEL, 0, 0), 3);
  EXPECT_TRUE(Dropped()) << "drops down at the first typed character";
}

TEST_F(WidthListTest, KeysInTheOpenListKeepWhatWasTyped) {
  struct Case {
    std::vector<WORD> keys;
    int index;
    const char* text;
  };
  // "4" matches item 3. "12" matches no item, so the index is -1 while the typed text stays. In
  // the last case End drops the selection behind the single character "3", and Backspace then
  // leaves an empty text.
  const Case cases[] = {
      {{'4', VK_RETURN}, 3, "4"}, {{'1', '2', VK_RETURN}, -1, "12"}, {{VK_END, VK_BACK}, -1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    form_->WidthItemChosen(2);
    // Selects the whole text, so the first typed character replaces it instead of being added to
    // it.
    SendMessageW(list_, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    for (const WORD key : c.keys) Press({key});
    // Demands a closed list only where Enter was the last key; the case that ends with Backspace
    // may leave it open.
    EXPECT_FALSE(Dropped() && c.keys.back() == VK_RETURN);
    EXPECT_EQ(form_->ComboBox1.ItemIndex(), c.index);
    EXPECT_EQ(form_->ComboBox1.Text(), c.text);
    EXPECT_EQ(AnsiText(list_), c.text);
    SendMessageW(list_, CB_SHOWDROPDOWN, FALSE, 0);
    Pump();
  }
}

TEST_F(WidthListTest, AnItemChosenWithTheArrowKeysIsSelected) {
  // Start-up leaves item 2 selected, so one step down gives item 3.
  Press({VK_DOWN});
  EXPECT_EQ(form_->ComboBox1.ItemIndex(), 3);
  EXPECT_EQ(form_->ComboBox1.Text(), "4");
}

class ColorListTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    list_ = Find("ColorBox1");
    Focus("ColorBox1");
  }
  // Chooses an entry from the open list with the keys, as the mouse would: the list drops down,
  // the highlight moves, Enter takes it.
  void ChooseFromList(int index) {
    Press({VK_F4});
    // Counts the steps from the entry selected now. At most one of the loops runs: from 5 to 3 it
    // is two Ups, and when the entry is already selected Enter alone takes it.
    const int from = static_cast<int>(SendMessageW(list_, CB_GETCURSEL, 0, 0));
    for (int i = from; i < index; ++i) Press({VK_DOWN});
    for (int i = from; i > index; --i) Press({VK_UP});
    Press({VK_RETURN});
  }
  HWND list_ = nullptr;
};

TEST_F(ColorListTest, TheCustomEntryOpensTheDialogFromTheListOrWithEnterNotWithArrows) {
  ChooseFromList(5);
  EXPECT_EQ(form_->ColorBox1.ItemIndex(), 5);
  // Up and Home move the selection in the closed list. Home ends on the first entry, the custom
  // one, and merely passing over it must not open the dialog.
  Press({VK_UP, VK_HOME});
  EXPECT_EQ(form_->ColorBox1.ItemIndex(), kCustomColorEntry);
  EXPECT_TRUE(dialogs_.color_presets.empty());

  // The colour has red in the low byte: red 1, green 2, blue 3, which is 197121.
  dialogs_.color_answer = 1 + 2 * 256 + 3 * 65536;
  Press({VK_RETURN});
  EXPECT_EQ(form_->ReadSettings().LineColor, 1 + 2 * 256 + 3 * 65536);

  ChooseFromList(3);
  dialogs_.color_answer = 255;
  ChooseFromList(kCustomColorEntry);
  // The dialog was opened twice, first with 0 and then with the colour picked before. Choosing
  // entry 3 in between did not make the custom entry forget its colour.
  EXPECT_EQ(dialogs_.color_presets, (std::vector<std::int32_t>{0, 1 + 2 * 256 + 3 * 65536}));
  EXPECT_EQ(form_->ReadSettings().LineColor, 255);
  EXPECT_EQ(SendMessageW(list_, CB_GETCURSEL, 0, 0), kCustomColorEntry);
}

}  // namespace
}  // namespace routemill
