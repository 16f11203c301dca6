// Keyboard and display habits of the standard Windows controls.
#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

#include "window_sandbox.h"

namespace routemill {
namespace {

class KeyboardTest : public WindowSandbox {
 protected:
  void SetUp() override {
    WindowSandbox::SetUp();
    // With eah=1 CheckBox2 starts enabled, which the click test below needs; without a settings
    // file it is disabled.
    WriteFile("routemill.ini", "[googleearth]\neah=1\n");
    StartUp();
    Display();
  }
};

TEST_F(KeyboardTest, EnterOnAFocusedButtonClicksIt) {
  struct Case {
    const char* button;
    // Run after the key press. The lambdas capture by reference and so see the state at that
    // moment; a count of exactly 1 also rules out a double click.
    std::function<bool()> clicked;
  };
  const Case cases[] = {
      {"Button1", [&] { return dialogs_.open_presets.size() == 1; }},
      {"Button2", [&] { return dialogs_.save_presets.size() == 1; }},
      {"Button3", [&] { return dialogs_.messages.size() == 1; }},
      {"Button5", [&] { return about_box_.isVisible(); }},
      {"Button7", [&] { return !form_->CheckBox5.Checked(); }},
      {"Button4", [&] { return form_->IsEndRequested(); }},
  };
  // Button7 is recognised by CheckBox5 losing its tick, so the tick must be there first.
  form_->CheckBoxChanged(TComponent::CheckBox5, true);
  for (const Case& c : cases) {
    QWidget* button = Find(c.button);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_TRUE(c.clicked()) << c.button;
  }
}

TEST_F(KeyboardTest, AClickAnywhereInTheTallExtrudeBoxTogglesIt) {
  QWidget* extrude = Find("CheckBox2");
  ASSERT_TRUE(extrude->isEnabled());
  const bool before = form_->CheckBox2.Checked();
  // Lands 3 pixels inside the bottom right corner, far from the check mark.
  QTest::mouseClick(extrude, Qt::LeftButton, {},
                    QPoint(extrude->width() - 3, extrude->height() - 3));
  EXPECT_NE(form_->CheckBox2.Checked(), before);
}

TEST_F(KeyboardTest, AboutBringsTheBoxBackWhenItWasMinimised) {
  form_->Click(TComponent::Button5);
  // A minimised window still counts as visible, so isVisible() alone would pass even if the second
  // click did nothing.
  about_box_.showMinimized();
  ASSERT_TRUE(about_box_.isMinimized());
  form_->Click(TComponent::Button5);
  EXPECT_FALSE(about_box_.isMinimized());
  EXPECT_TRUE(about_box_.isVisible());
}

TEST_F(KeyboardTest, DropDownListsShowTheirRowsAtTheDesignedHeight) {
  struct Case {
    const char* list;
    int visible_rows, row_height;
    bool scrolls;
  };
  // 8 rows of 16 pixels make 128 and 9 of 13 make 117. The colours outnumber their 8 rows and
  // scroll, while all nine widths fit.
  const Case cases[] = {{"ColorBox1", 8, 16, true}, {"ComboBox1", 9, 13, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    auto* list = Find<QComboBox>(c.list);
    list->showPopup();
    QAbstractItemView* view = list->view();
    EXPECT_EQ(view->sizeHintForRow(0), c.row_height);
    // Two pixels of tolerance either way, less than a row, so one row too many or too few still
    // fails.
    EXPECT_LE(view->viewport()->height(), c.visible_rows * c.row_height + 2);
    EXPECT_GE(view->viewport()->height(), c.visible_rows * c.row_height - 2);
    EXPECT_EQ(view->verticalScrollBar()->maximum() > 0, c.scrolls);
    list->hidePopup();
  }
}

}  // namespace
}  // namespace routemill
