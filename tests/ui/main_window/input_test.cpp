// What the user does in the controls reaches the form.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>

#include "convert/color_entries.h"
#include "window_sandbox.h"

namespace routemill {
namespace {

// Sends key and mouse events to the widgets and reads the result from the form's components, so a
// pass needs the whole route from control to form.
class InputTest : public WindowSandbox {
 protected:
  void SetUp() override {
    WindowSandbox::SetUp();
    StartUp();
    Display();
  }
};

TEST_F(InputTest, TypingClickingAndSlidingChangeTheComponents) {
  QTest::keyClick(Find("Edit3"), Qt::Key_End);  // a text the program put in shows its start
  // Without the End key the cursor would stand at 0 and the result would be "-neuTracks".
  QTest::keyClicks(Find("Edit3"), QStringLiteral("-neu"));
  EXPECT_EQ(form_->Edit3.Text(), "Tracks-neu");

  QPlainTextEdit* memo = Find<QPlainTextEdit>("Memo1");
  memo->setPlainText(QString());
  QTest::keyClicks(memo, QStringLiteral("a"));
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClicks(memo, QStringLiteral("b"));
  // One Return in the control is one line break there, but CR LF in the component.
  EXPECT_EQ(form_->Memo1.Text(), "a\r\nb");
  // Qt's toPlainText() turns U+00A0 into an ordinary space, so a text read that way would fail
  // here.
  memo->setPlainText(QStringLiteral("no\u00A0break\nnext"));  // as pasted
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // escape \xA0.
  EXPECT_EQ(form_->Memo1.Text(), "no\xC2\xA0" "break\r\nnext") << "every character kept";

  QTest::mouseClick(Find("CheckBox1"), Qt::LeftButton);
  EXPECT_TRUE(form_->CheckBox1.Checked());
  // Looks at the widget, not the component: the rule has to travel back from the form to the
  // control.
  EXPECT_FALSE(Find("CheckBox6")->isEnabled()) << "the handler ran and its rule was shown";

  QSlider* slider = Find<QSlider>("TrackBar1");
  // Right takes the position from 0 to 1; with Qt's default page step of 10, PageUp would then
  // carry it to 11.
  QTest::keyClick(slider, Qt::Key_Right);
  QTest::keyClick(slider, Qt::Key_PageUp);  // the page step is 0
  EXPECT_EQ(form_->TrackBar1.Position(), 1);

  // The panel has to be open first, since that is what keeps CheckBox3 disabled for the click
  // below.
  QTest::mouseClick(Find("CheckBox4"), Qt::LeftButton);
  EXPECT_TRUE(form_->Panel1.Visible());
  QTest::mouseClick(Find("CheckBox3"), Qt::LeftButton);  // disabled: nothing happens
  EXPECT_FALSE(form_->CheckBox3.Checked());
  EXPECT_TRUE(dialogs_.questions.empty());
}

// No input file has been given, so Button3 gets no further than its message. Button4 comes last
// because it requests the end of the program.
TEST_F(InputTest, ButtonsRunTheirHandlers) {
  QTest::mouseClick(Find("Button3"), Qt::LeftButton);
  EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"No Input File selected."});
  QTest::mouseClick(Find("Button5"), Qt::LeftButton);
  EXPECT_TRUE(about_box_.isVisible());
  QTest::mouseClick(Find("Button4"), Qt::LeftButton);
  EXPECT_TRUE(form_->IsEndRequested());
}

TEST_F(InputTest, TheCloseBoxEndsTheProgramWithoutStoring) {
  window_->close();
  EXPECT_TRUE(form_->IsEndRequested());
  // The sandbox starts without a settings file, so its absence shows that neither the start nor
  // the close wrote one.
  EXPECT_FALSE(Exists(IniPath()));
}

// Starts with the whole text selected, so the first typed key replaces the old width instead of
// being added to it.
class WidthListTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    box_ = Find<QComboBox>("ComboBox1");
    box_->setFocus();
    box_->lineEdit()->selectAll();
  }
  void TearDown() override {
    // An open list would stay the application's active popup and draw later keys to itself.
    box_->hidePopup();
    InputTest::TearDown();
  }
  // Keys as the window system delivers them: to the window, or to the open list while it is open.
  void Press(Qt::Key key) {
    // Looked up again for each key, because a key can open or close the list: after 4 it is open,
    // and a following Return belongs to it.
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup->windowHandle() : window_->windowHandle(), key);
  }
  QComboBox* box_ = nullptr;
};

TEST_F(WidthListTest, ATypedCharacterCompletesDropsTheListDownAndSelectsTheItem) {
  Press(Qt::Key_4);
  // The items count from 1 and the indexes from 0, so "4" is index 3.
  EXPECT_EQ(form_->ComboBox1.ItemIndex(), 3);
  EXPECT_EQ(box_->currentText(), QStringLiteral("4"));
  EXPECT_TRUE(box_->view()->isVisible()) << "drops down at the first typed character";
}

TEST_F(WidthListTest, KeysInTheOpenListKeepWhatWasTyped) {
  struct Case {
    std::vector<Qt::Key> keys;
    int index;
    const char* text;
  };
  // An index of -1 means no item is selected: 1 alone matches item 0, but no item begins with 12.
  // In the last case End drops the selection, and Backspace then removes the single digit.
  const Case cases[] = {{{Qt::Key_4, Qt::Key_Return}, 3, "4"},
                        {{Qt::Key_1, Qt::Key_2, Qt::Key_Return}, -1, "12"},
                        {{Qt::Key_End, Qt::Key_Backspace}, -1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Every case starts from the same item, so a result cannot be left over from the case before.
    form_->WidthItemChosen(2);
    box_->lineEdit()->selectAll();
    for (const Qt::Key key : c.keys) Press(key);
    // Demands a closed list just for the cases that end in Return; the Backspace case may leave it
    // either way.
    EXPECT_FALSE(box_->view()->isVisible() && c.keys.back() == Qt::Key_Return);
    EXPECT_EQ(form_->ComboBox1.ItemIndex(), c.index);
    EXPECT_EQ(form_->ComboBox1.Text(), c.text);
    EXPECT_EQ(box_->currentText(), QString::fromLatin1(c.text));
    box_->hidePopup();
  }
}

class ColorListTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    box_ = Find<QComboBox>("ColorBox1");
    box_->setFocus();
  }
  // Chooses an entry from the open list as a mouse click does.
  void ChooseFromList(int index) {
    // The row has a usable rectangle once the list is open, and making it current scrolls it into
    // view. Without both steps the click could miss the row.
    box_->showPopup();
    const QModelIndex item = box_->model()->index(index, 0);
    box_->view()->setCurrentIndex(item);
    const QPoint centre = box_->view()->visualRect(item).center();
    QTest::mouseClick(box_->view()->viewport(), Qt::LeftButton, {}, centre);
  }
  QComboBox* box_ = nullptr;
};

TEST_F(ColorListTest, TheCustomEntryOpensTheDialogFromTheListOrWithEnterNotWithArrows) {
  ChooseFromList(5);
  EXPECT_EQ(form_->ColorBox1.ItemIndex(), 5);
  // Up goes from 5 to 4 and Home to the first entry, which is the custom one; passing over it this
  // way must not ask for a colour.
  QTest::keyClick(box_, Qt::Key_Up);
  QTest::keyClick(box_, Qt::Key_Home);
  EXPECT_EQ(form_->ColorBox1.ItemIndex(), kCustomColorEntry);
  EXPECT_TRUE(dialogs_.color_presets.empty());

  // Red is the lowest byte, so the parts 1, 2 and 3 make 1 + 512 + 196608 = 197121.
  dialogs_.color_answer = 1 + 2 * 256 + 3 * 65536;
  QTest::keyClick(box_, Qt::Key_Return);
  EXPECT_EQ(form_->ReadSettings().LineColor, 1 + 2 * 256 + 3 * 65536);

  // 255 is also the value of the listed entry "Rot", so finding the entry by its value would leave
  // the custom one.
  dialogs_.color_answer = 255;
  ChooseFromList(kCustomColorEntry);
  // One call came from Return and one from the list.
  EXPECT_EQ(dialogs_.color_presets.size(), 2u);
  EXPECT_EQ(form_->ColorBox1.ItemIndex(), kCustomColorEntry) << "the custom entry, not \"Rot\"";
  EXPECT_EQ(box_->currentIndex(), kCustomColorEntry);
  EXPECT_EQ(form_->ReadSettings().LineColor, 255);
}

}  // namespace
}  // namespace routemill
