// The enabling rules, the expression panels, when check-box handlers run and what the face is told.
#include <algorithm>

#include "form_sandbox.h"

namespace routemill {
namespace {

using EnablingRulesTest = FormSandbox;

// In short: an open panel disables all the boxes and fields listed here. With no panel open, each
// height option is enabled while the other is unticked, and CheckBox2 is enabled when at least one
// of them is ticked.
TEST_F(EnablingRulesTest, FollowTheHeightOptionsAndTheOpenPanel) {
  struct Case {
    // The first three members are the input of a row; the five below are the enabled states
    // expected from it.
    bool export_height, speed_as_height, panel_open;
    bool register_box, speed_box, height_box, extrude_box, fields;
  };
  const Case cases[] = {
      {false, false, false, true, true, true, false, true},
      {true, false, false, true, false, true, true, true},
      {false, true, false, true, true, false, true, true},
      {true, true, false, true, false, false, true, true},
      {false, false, true, false, false, false, false, false},
      {true, false, true, false, false, false, false, false},
      {true, true, true, false, false, false, false, false},
  };
  // These pointers lead into the form built by SetUp, so the loop must load that same form again
  // and again and not replace it.
  const TControl* const fields[] = {&form_->Edit1,     &form_->Edit2,    &form_->Edit3,
                                    &form_->Edit5,     &form_->Memo1,    &form_->ComboBox1,
                                    &form_->TrackBar1, &form_->ColorBox1};
  // Controls the rules must leave enabled even with a panel open; the panels' own edits and
  // buttons are among them, since a user could not edit or close a panel without them.
  const TControl* const untouched[] = {
      &form_->Button1, &form_->Button2, &form_->Button3,   &form_->Button4,   &form_->Button5,
      &form_->Button6, &form_->Button7, &form_->CheckBox4, &form_->CheckBox5, &form_->Edit4,
      &form_->Edit6,   &form_->Edit7,   &form_->Edit8};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.export_height << c.speed_as_height << c.panel_open);
    // A bool converts to 1 or 0 here, the form the settings file uses. The extrude key is 1 in
    // each row, so CheckBox2 is ticked even where it is disabled.
    WriteFile("routemill.ini", "[googleearth]\neah=" + std::to_string(c.export_height) +
                                   "\nesih=" + std::to_string(c.speed_as_height) + "\nextrude=1\n");
    StartUp();  // loading sets both height options, which the window itself never does
    // Passing the panel state straight in tests the rules alone, with neither panel shown.
    form_->BXCKST(c.panel_open);
    EXPECT_EQ(form_->CheckBox3.Enabled(), c.register_box);
    EXPECT_EQ(form_->CheckBox6.Enabled(), c.speed_box);
    EXPECT_EQ(form_->CheckBox1.Enabled(), c.height_box);
    EXPECT_EQ(form_->CheckBox2.Enabled(), c.extrude_box);
    EXPECT_TRUE(form_->CheckBox2.Checked()) << "disabling never changes a value";
    for (const TControl* field : fields) {
      EXPECT_EQ(field->Enabled(), c.fields) << ComponentName(field->Id());
    }
    for (const TControl* control : untouched) {
      EXPECT_TRUE(control->Enabled()) << ComponentName(control->Id());
    }
  }
}

// Goes through the handlers instead of a settings file. Unticking has to undo both effects: the
// other option comes back, and CheckBox2, which needs a height option, is disabled again.
TEST_F(EnablingRulesTest, HeightOptionsExcludeEachOtherAsTheyAreTicked) {
  form_->CheckBoxChanged(TComponent::CheckBox1, true);
  EXPECT_FALSE(form_->CheckBox6.Enabled());
  EXPECT_TRUE(form_->CheckBox2.Enabled());
  form_->CheckBoxChanged(TComponent::CheckBox1, false);
  EXPECT_TRUE(form_->CheckBox6.Enabled());
  EXPECT_FALSE(form_->CheckBox2.Enabled());
}

// The digits are those of the controls: CheckBox4 and Button6 belong to Panel1, CheckBox5 and
// Button7 to Panel2.
enum class Action { Tick4, Untick4, Tick5, Untick5, Close6, Close7 };
// There is no state for both panels, as opening one closes the other.
enum class PanelState { None, Name, File };

// One move between states. The name becomes part of the test's name, so it must be unique and hold
// only characters GoogleTest accepts there.
struct PanelCase {
  const char* name;
  PanelState from;
  Action action;
  PanelState to;
};

class PanelStateTest : public FormSandbox, public ::testing::WithParamInterface<PanelCase> {
 protected:
  // Opens the panel by its check box, as a user would, so that the starting state is one the form
  // reached by its own handlers. None needs no step, because a new form has both panels closed.
  void Enter(PanelState state) {
    if (state == PanelState::Name) form_->CheckBoxChanged(TComponent::CheckBox4, true);
    if (state == PanelState::File) form_->CheckBoxChanged(TComponent::CheckBox5, true);
  }
  // Has no default branch, so a compiler can warn when a new action is left out.
  void Do(Action action) {
    switch (action) {
      case Action::Tick4:
        return form_->CheckBoxChanged(TComponent::CheckBox4, true);
      case Action::Untick4:
        return form_->CheckBoxChanged(TComponent::CheckBox4, false);
      case Action::Tick5:
        return form_->CheckBoxChanged(TComponent::CheckBox5, true);
      case Action::Untick5:
        return form_->CheckBoxChanged(TComponent::CheckBox5, false);
      case Action::Close6:
        return form_->Click(TComponent::Button6);
      case Action::Close7:
        return form_->Click(TComponent::Button7);
    }
  }
};

TEST_P(PanelStateTest, EndsInTheStateOfTheTable) {
  const PanelCase& c = GetParam();
  // Gives the last two checks something to tell apart: with a height option ticked, CheckBox6 must
  // stay disabled after the panel closes, while CheckBox2 must come back.
  form_->CheckBoxChanged(TComponent::CheckBox1, true);
  Enter(c.from);
  Do(c.action);
  // A panel and its check box have to agree in each state. In NameTick5 only CheckBox5 is touched,
  // yet Panel1 must hide and CheckBox4 must lose its tick.
  EXPECT_EQ(form_->Panel1.Visible(), c.to == PanelState::Name);
  EXPECT_EQ(form_->Panel2.Visible(), c.to == PanelState::File);
  EXPECT_EQ(form_->CheckBox4.Checked(), c.to == PanelState::Name);
  EXPECT_EQ(form_->CheckBox5.Checked(), c.to == PanelState::File);
  const bool open = c.to != PanelState::None;
  EXPECT_EQ(form_->Edit1.Enabled(), !open);
  EXPECT_EQ(form_->CheckBox3.Enabled(), !open);
  EXPECT_FALSE(form_->CheckBox6.Enabled()) << "height option still ticked";
  EXPECT_EQ(form_->CheckBox2.Enabled(), !open);
}

// Covers both ways to open a panel, both ways to close each one, and the direct switch in either
// direction.
INSTANTIATE_TEST_SUITE_P(
    Transitions, PanelStateTest,
    ::testing::Values(PanelCase{"NoneTick4", PanelState::None, Action::Tick4, PanelState::Name},
                      PanelCase{"NoneTick5", PanelState::None, Action::Tick5, PanelState::File},
                      PanelCase{"NameUntick4", PanelState::Name, Action::Untick4, PanelState::None},
                      PanelCase{"NameClose6", PanelState::Name, Action::Close6, PanelState::None},
                      PanelCase{"NameTick5", PanelState::Name, Action::Tick5, PanelState::File},
                      PanelCase{"FileUntick5", PanelState::File, Action::Untick5, PanelState::None},
                      PanelCase{"FileClose7", PanelState::File, Action::Close7, PanelState::None},
                      PanelCase{"FileTick4", PanelState::File, Action::Tick4, PanelState::Name}),
    [](const ::testing::TestParamInfo<PanelCase>& param_info) {
      return std::string(param_info.param.name);
    });

using ChangeNotificationTest = FormSandbox;

TEST_F(ChangeNotificationTest, EveryChangeIsToldOnceAndTheSameStateRunsNothing) {
  form_->CheckBoxChanged(TComponent::CheckBox4, true);
  // Counts how often one component was reported since the record was last cleared.
  const auto told = [&](TComponent c) {
    return std::count(events_.changes.begin(), events_.changes.end(), c);
  };
  EXPECT_EQ(told(TComponent::CheckBox4), 1);
  EXPECT_EQ(told(TComponent::Panel1), 1);
  EXPECT_EQ(told(TComponent::Edit1), 1) << "disabled";
  EXPECT_EQ(told(TComponent::Panel2), 0) << "was hidden already";
  EXPECT_EQ(told(TComponent::CheckBox5), 0) << "was unticked already";

  // Closing the panel leaves CheckBox4 unticked, which makes the next untick a call without a
  // change. The record is cleared after the click, because closing reports changes of its own.
  form_->Click(TComponent::Button6);
  events_.changes.clear();
  form_->CheckBoxChanged(TComponent::CheckBox4, false);  // no change: the handler does not run
  form_->TextChanged(TComponent::Edit4, form_->Edit4.Text());
  // The bar of a new form already stands at 0, so this move changes nothing either.
  form_->TrackBarMoved(0);
  EXPECT_TRUE(events_.changes.empty());

  form_->TextChanged(TComponent::Edit4, "x");
  form_->TrackBarMoved(300);
  // The whole record is compared, so neither change may report a second component, and the order
  // must be that of the calls.
  EXPECT_EQ(events_.changes, (std::vector{TComponent::Edit4, TComponent::TrackBar1}));
  EXPECT_EQ(form_->TrackBar1.Position(), 255) << "clamped";
}

// Only CR followed by LF counts as one break. In a, LF, CR, b the two stand the other way round,
// so each is a break of its own and an empty line appears between a and b.
TEST_F(ChangeNotificationTest, TheMemoBreaksLinesAtCrLfAtACrAloneAndAtAnLfAlone) {
  // The last row shows that a no-break space, bytes C2 A0, passes through unchanged. Its literal
  // is split because the b of break would otherwise be read as part of the hex escape.
  const std::pair<const char*, const char*> cases[] = {
      {"a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd"},
      {"a\n\rb", "a\r\n\r\nb"},
      {"end\r", "end\r\n"},
      {"no\xC2\xA0"
       "break",
       "no\xC2\xA0"
       "break"},
  };
  for (const auto& [typed, held] : cases) {
    form_->TextChanged(TComponent::Memo1, typed);
    EXPECT_EQ(form_->Memo1.Text(), held);
    // The settings get the text with its breaks already converted, not the text as typed.
    EXPECT_EQ(form_->ReadSettings().Description, held);
  }
}

}  // namespace
}  // namespace routemill
