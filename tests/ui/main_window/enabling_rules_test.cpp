// The enabling rules, the expression panels and when check-box handlers run.
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "form_sandbox.h"
#include "ui/color_box.h"
#include "ui/width_box.h"

namespace routemill {
namespace {

using EnablingRulesTest = FormSandbox;

// Puts the form into each combination of the two height options and the panel state, then compares
// every enabled state with the table.
TEST_F(EnablingRulesTest, FollowTheHeightOptionsAndTheOpenPanel) {
  struct Case {
    bool export_height, speed_as_height, panel_open;
    bool register_box, speed_box, height_box, extrude_box, fields;
  };
  // With a panel open, the four boxes and the fields are all disabled. Otherwise speed_box is the
  // opposite of export_height, height_box is the opposite of speed_as_height, and extrude_box
  // needs at least one of the two options.
  const Case cases[] = {
      {false, false, false, true, true, true, false, true},
      {true, false, false, true, false, true, true, true},
      {false, true, false, true, true, false, true, true},
      {true, true, false, true, false, false, true, true},
      {false, false, true, false, false, false, false, false},
      {true, false, true, false, false, false, false, false},
      {true, true, true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    // Prints the three inputs as digits, so a failure in the row with both options and no panel
    // reads 110.
    SCOPED_TRACE(testing::Message() << c.export_height << c.speed_as_height << c.panel_open);
    // setChecked also works on a disabled box, which is how the rows with both options ticked are
    // reached although each option disables the other.
    form_->CheckBox1->setChecked(c.export_height);
    form_->CheckBox6->setChecked(c.speed_as_height);
    form_->CheckBox2->setChecked(true);
    // Called directly, because setChecked runs no handler when a box already has the wanted state,
    // and because the panel state is thus set without opening a panel.
    form_->BXCKST(c.panel_open);
    EXPECT_EQ(form_->CheckBox3->isEnabled(), c.register_box);
    EXPECT_EQ(form_->CheckBox6->isEnabled(), c.speed_box);
    EXPECT_EQ(form_->CheckBox1->isEnabled(), c.height_box);
    EXPECT_EQ(form_->CheckBox2->isEnabled(), c.extrude_box);
    EXPECT_TRUE(form_->CheckBox2->isChecked()) << "disabling never changes a value";
    for (QWidget* field :
         Widgets(form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit5, form_->Memo1,
                 form_->ComboBox1, form_->TrackBar1, form_->ColorBox1)) {
      EXPECT_EQ(field->isEnabled(), c.fields) << field->objectName().toStdString();
    }
    // These stay enabled in every row, also while a panel is open.
    for (QWidget* untouched :
         Widgets(form_->Button1, form_->Button2, form_->Button3, form_->Button4, form_->Button5,
                 form_->CheckBox4, form_->CheckBox5, form_->Edit4, form_->Edit6, form_->Edit7,
                 form_->Edit8)) {
      EXPECT_TRUE(untouched->isEnabled()) << untouched->objectName().toStdString();
    }
  }
}

// Nothing calls BXCKST here, so this shows that ticking and unticking CheckBox1 applies the rules
// by itself.
TEST_F(EnablingRulesTest, HeightOptionsExcludeEachOtherAsTheyAreTicked) {
  form_->CheckBox1->setChecked(true);
  EXPECT_FALSE(form_->CheckBox6->isEnabled());
  EXPECT_TRUE(form_->CheckBox2->isEnabled());
  form_->CheckBox1->setChecked(false);
  EXPECT_TRUE(form_->CheckBox6->isEnabled());
  EXPECT_FALSE(form_->CheckBox2->isEnabled());
}

enum class Action { Tick4, Untick4, Tick5, Untick5, Close6, Close7 };
// Name stands for Panel1 with CheckBox4, File for Panel2 with CheckBox5; there is no state with
// both open.
enum class PanelState { None, Name, File };

struct PanelCase {
  PanelState from;
  Action action;
  PanelState to;
};

class PanelStateTest : public FormSandbox, public testing::WithParamInterface<PanelCase> {
 protected:
  // None needs no step, as the form starts with both panels closed.
  void Enter(PanelState state) {
    if (state == PanelState::Name) form_->CheckBox4->setChecked(true);
    if (state == PanelState::File) form_->CheckBox5->setChecked(true);
  }
  void Do(Action action) {
    switch (action) {
      case Action::Tick4:
        form_->CheckBox4->setChecked(true);
        break;
      case Action::Untick4:
        form_->CheckBox4->setChecked(false);
        break;
      case Action::Tick5:
        form_->CheckBox5->setChecked(true);
        break;
      case Action::Untick5:
        form_->CheckBox5->setChecked(false);
        break;
      // Each panel can be closed in two ways, by unticking its check box or by its own button, and
      // both have to end in the same state.
      case Action::Close6:
        form_->Button6->click();
        break;
      case Action::Close7:
        form_->Button7->click();
        break;
    }
  }
};

TEST_P(PanelStateTest, EndsInTheStateOfTheTable) {
  const PanelCase& c = GetParam();
  // With a height option ticked, CheckBox6 has to stay disabled even after a panel closes, so a
  // close that simply enabled everything again would fail below.
  form_->CheckBox1->setChecked(true);
  Enter(c.from);
  Do(c.action);
  // isHidden gives the panel's own state; isVisible would be false for any child of a form that is
  // not on screen.
  EXPECT_EQ(!form_->Panel1->isHidden(), c.to == PanelState::Name);
  EXPECT_EQ(!form_->Panel2->isHidden(), c.to == PanelState::File);
  // The boxes have to follow the panels: closing with a button unticks the box, and ticking one
  // box while the other panel is open unticks the other.
  EXPECT_EQ(form_->CheckBox4->isChecked(), c.to == PanelState::Name);
  EXPECT_EQ(form_->CheckBox5->isChecked(), c.to == PanelState::File);
  const bool open = c.to != PanelState::None;
  EXPECT_EQ(form_->Edit1->isEnabled(), !open);
  EXPECT_EQ(form_->CheckBox3->isEnabled(), !open);
  EXPECT_FALSE(form_->CheckBox6->isEnabled()) << "height option still ticked";
  EXPECT_EQ(form_->CheckBox2->isEnabled(), !open);
}

// Covers opening each panel, both ways of closing it, and switching straight from one to the
// other. The switches are where a handler could leave two panels open or none.
INSTANTIATE_TEST_SUITE_P(
    Transitions, PanelStateTest,
    testing::Values(PanelCase{PanelState::None, Action::Tick4, PanelState::Name},
                    PanelCase{PanelState::None, Action::Tick5, PanelState::File},
                    PanelCase{PanelState::Name, Action::Untick4, PanelState::None},
                    PanelCase{PanelState::Name, Action::Close6, PanelState::None},
                    PanelCase{PanelState::Name, Action::Tick5, PanelState::File},
                    PanelCase{PanelState::File, Action::Untick5, PanelState::None},
                    PanelCase{PanelState::File, Action::Close7, PanelState::None},
                    PanelCase{PanelState::File, Action::Tick4, PanelState::Name}));

using HandlerRuleTest = FormSandbox;

TEST_F(HandlerRuleTest, AChangeFromCodeRunsTheHandlerAndTheSameStateDoesNot) {
  form_->CheckBox4->setChecked(true);
  ASSERT_FALSE(form_->Panel1->isHidden());
  // Hidden behind the handler's back: if ticking the already ticked box ran the handler, the panel
  // would come back.
  form_->Panel1->hide();
  form_->CheckBox4->setChecked(true);
  EXPECT_TRUE(form_->Panel1->isHidden()) << "setting the state it already has ran the handler";
}

TEST_F(HandlerRuleTest, AUserClickTogglesAndRunsTheHandler) {
  // The simulated clicks go to the middle of each widget, so the form is shown first to give the
  // widgets their final places.
  form_->show();
  QTest::mouseClick(form_->CheckBox1, Qt::LeftButton);
  EXPECT_TRUE(form_->CheckBox1->isChecked());
  EXPECT_FALSE(form_->CheckBox6->isEnabled());
  QTest::mouseClick(form_->CheckBox4, Qt::LeftButton);
  EXPECT_FALSE(form_->Panel1->isHidden());
  // Opening the panel disables the box that the first click had ticked, so the second click ran
  // the enabling rules too.
  EXPECT_FALSE(form_->CheckBox1->isEnabled());
}

}  // namespace
}  // namespace routemill
