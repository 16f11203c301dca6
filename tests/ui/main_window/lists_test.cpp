// The width list's completion and the colour list's entries and custom colour.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "form_sandbox.h"
#include "ui/color_box.h"
#include "ui/color_entries.h"
#include "ui/width_box.h"

namespace routemill {
namespace {

// Tests the form's own width box without calling StartUp, so no settings are loaded. The window is
// shown and made active first, because keys sent to a window go to the widget that has the focus.
class WidthBoxTest : public FormSandbox {
 protected:
  void SetUp() override {
    FormSandbox::SetUp();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    box_ = form_->ComboBox1;
    box_->setFocus();
    // The first key then replaces the text that is there.
    box_->lineEdit()->selectAll();
  }
  // The form is destroyed later, together with the fixture, so the box still exists here.
  void TearDown() override { box_->hidePopup(); }
  // Keys as the window system delivers them: to the window, or to the open list while it is open.
  void Press(Qt::Key key) {
    // The target can change between two keys: the first typed character opens the list, which then
    // takes the next one.
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup->windowHandle() : form_->windowHandle(), key);
  }
  TWidthBox* box_ = nullptr;
};

TEST_F(WidthBoxTest, ATypedCharacterCompletesAndSelectsTheItemItBegins) {
  Press(Qt::Key_4);
  // Item 0 is "1", so the item "4" has index 3.
  EXPECT_EQ(box_->WidthIndex(), 3);
  EXPECT_EQ(box_->WidthText(), QStringLiteral("4"));
  EXPECT_TRUE(box_->view()->isVisible()) << "drops down at the first typed character";
}

TEST_F(WidthBoxTest, ATextNoItemBeginsStaysAsTypedWithNoItemSelected) {
  Press(Qt::Key_1);
  // 1 completes to item 0; the 2 that follows must undo that selection without losing the text.
  EXPECT_EQ(box_->WidthIndex(), 0);
  Press(Qt::Key_2);
  EXPECT_EQ(box_->WidthText(), QStringLiteral("12"));
  EXPECT_EQ(box_->WidthIndex(), -1);
  // The settings carry the text itself, so a width outside the list is kept.
  EXPECT_EQ(form_->ReadSettingsFromControls().WidthText, "12");
}

TEST_F(WidthBoxTest, EnterInTheOpenListKeepsWhatWasTyped) {
  struct Case {
    std::vector<Qt::Key> keys;
    int index;
    const char* text;
  };
  const Case cases[] = {{{Qt::Key_4}, 3, "4"}, {{Qt::Key_1, Qt::Key_2}, -1, "12"}};
  for (const Case& c : cases) {
    // Sets item 2 again so that no case inherits the text or selection of the one before;
    // selectAll then lets the first key replace it.
    box_->SetWidthIndex(2);
    box_->lineEdit()->selectAll();
    for (const Qt::Key key : c.keys) Press(key);
    // A plain combo box takes the highlighted row on Return, which could put a listed width in
    // place of the typed 12.
    Press(Qt::Key_Return);
    EXPECT_FALSE(box_->view()->isVisible());
    EXPECT_EQ(box_->WidthIndex(), c.index) << c.text;
    EXPECT_EQ(box_->WidthText(), QString::fromLatin1(c.text));
  }
}

// An empty text is the beginning of every item, yet completion must not pick one.
TEST_F(WidthBoxTest, BackspaceLeavesNoItemSelected) {
  Press(Qt::Key_End);
  Press(Qt::Key_Backspace);
  EXPECT_EQ(box_->WidthIndex(), -1);
  EXPECT_EQ(box_->WidthText(), QString());
}

TEST_F(WidthBoxTest, AnIndexOutsideTheListSelectsNothingAndEmptiesTheText) {
  // Valid indexes run from 0 to 8, so 9 is the first one past the end.
  for (int index : {-1, 9, 100}) {
    // Selects a real item first, so that each round has a selection and a text to lose.
    box_->SetWidthIndex(4);
    box_->SetWidthIndex(index);
    EXPECT_EQ(box_->WidthIndex(), -1) << index;
    EXPECT_EQ(box_->WidthText(), QString()) << index;
  }
}

TEST(ColorEntriesTest, SelectingByValuePicksTheFirstListedEntryElseTheCustomOne) {
  struct Case {
    std::int32_t value;
    const char* name;
  };
  // 15780518 is 0xF0CAA6, with red 0xA6 in the lowest byte. -16777216 is 0xFF000000 and differs
  // from black, 0, in the top byte alone, so the lookup must compare all 32 bits. The last two
  // values belong to no listed entry.
  const Case cases[] = {
      {255, "Rot"},
      {0, "Schwarz"},
      {15780518, "Himmelblau"},
      {-16777201, "Schalterfläche"},
      {-16777216, "Bildlaufleiste"},
      {0x12345678, "Individuell..."},
      {-16777185, "Individuell..."},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(ColorEntries()[ColorEntryOfValue(c.value)].Name, c.name) << c.value;
  }
  // The count includes the custom entry.
  EXPECT_EQ(ColorEntries().size(), 51u);
}

// Uses the colour box as the form's constructor leaves it, without StartUp; a test that depends on
// a starting colour selects it itself.
class ColorBoxTest : public FormSandbox {
 protected:
  void SetUp() override {
    FormSandbox::SetUp();
    form_->show();
    box_ = form_->ColorBox1;
    box_->setFocus();
  }
  // Chooses an entry from the open list as a mouse click does.
  void ChooseFromList(int index) {
    box_->showPopup();
    // Done after showPopup, so that the list has its layout, and with the row made current, which
    // scrolls it into view. The click needs a point inside the visible part.
    const QModelIndex item = box_->model()->index(index, 0);
    box_->view()->setCurrentIndex(item);
    const QPoint centre = box_->view()->visualRect(item).center();
    QTest::mouseClick(box_->view()->viewport(), Qt::LeftButton, {}, centre);
  }
  TColorBox* box_ = nullptr;
};

TEST_F(ColorBoxTest, ShowsAndReturnsTheValueSelectedFromCode) {
  // This value has a non-zero top byte and no entry of its own, so the box has to keep the full
  // number beside the custom entry.
  box_->SelectColorValue(0x12345678);
  EXPECT_EQ(box_->currentIndex(), kCustomColorEntry);
  EXPECT_EQ(box_->ColorValue(), 0x12345678);
  box_->SelectColorValue(-16777201);
  EXPECT_EQ(box_->currentText(), QStringLiteral("Schalterfläche"));
  EXPECT_EQ(form_->ReadSettingsFromControls().LineColor, -16777201);
  // Leaving the custom colour for a listed one must replace both the entry and the value.
  box_->SelectColorValue(0);
  EXPECT_EQ(box_->currentText(), QStringLiteral("Schwarz"));
}

TEST_F(ColorBoxTest, EnterOnTheCustomEntryTakesTheChosenColour) {
  box_->SelectColorValue(0x00102030);
  dialogs_.color_answer = QColor(1, 2, 3);
  QTest::keyClick(box_, Qt::Key_Return);
  ASSERT_EQ(dialogs_.color_presets.size(), 1u);
  // The dialog opens with the current colour: 0x00102030 has red 0x30 in the lowest byte, then
  // green 0x20 and blue 0x10.
  EXPECT_EQ(dialogs_.color_presets[0], QColor(0x30, 0x20, 0x10));
  EXPECT_EQ(box_->currentIndex(), kCustomColorEntry);
  EXPECT_EQ(box_->ColorValue(), 1 + 2 * 256 + 3 * 65536);
}

TEST_F(ColorBoxTest, ACancelledColourDialogKeepsTheCustomColourSelected) {
  box_->SelectColorValue(0x00102030);
  // color_answer is still empty, so the dialog returns as cancelled.
  ChooseFromList(kCustomColorEntry);
  EXPECT_EQ(dialogs_.color_presets.size(), 1u);
  EXPECT_EQ(box_->currentIndex(), kCustomColorEntry);
  EXPECT_EQ(box_->ColorValue(), 0x00102030);
}

TEST_F(ColorBoxTest, ChoosingTheCustomEntryFromTheListOpensTheDialog) {
  dialogs_.color_answer = QColor(255, 0, 0);
  ChooseFromList(kCustomColorEntry);
  EXPECT_EQ(dialogs_.color_presets.size(), 1u);
  EXPECT_EQ(box_->ColorValue(), 255);
  // 255 is red and would match "Rot" if the box searched by value after the dialog.
  EXPECT_EQ(box_->currentIndex(), kCustomColorEntry) << "the custom entry, not \"Rot\"";
  ChooseFromList(5);
  // Still one call: an ordinary entry is taken without a dialog.
  EXPECT_EQ(dialogs_.color_presets.size(), 1u);
  EXPECT_EQ(box_->currentIndex(), 5);
}

TEST_F(ColorBoxTest, ArrowKeysOnTheClosedListSelectTheCustomEntryWithoutTheDialog) {
  // Index 1 is the row just below the custom entry, so a single Up reaches it.
  box_->setCurrentIndex(1);
  QTest::keyClick(box_, Qt::Key_Up);
  EXPECT_EQ(box_->currentIndex(), kCustomColorEntry);
  EXPECT_TRUE(dialogs_.color_presets.empty());
}

}  // namespace
}  // namespace routemill
