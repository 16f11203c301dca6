// Each control shows its component of the form, whoever changed it.
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>

#include "support/locale_scope.h"
#include "ui/ansi_text.h"
#include "ui/controls.h"
#include "window_sandbox.h"

namespace routemill {
namespace {

using MirrorTest = WindowSandbox;

TEST_F(MirrorTest, EveryControlShowsItsComponentAfterStartUpAndAfterEachChange) {
  // Written before StartUp, which reads it. Here color=16711680 is 255 * 65536, full blue, and
  // width=5 is an index, shown as the text "6".
  WriteFile("routemill.ini",
            "[lastfiles]\ntrk=in.trk\nkml=out.kml\n[googleearth]\ndirname=Ordner\n"
            "polyname=Spur\neah=1\ncolor=16711680\ntrans=77\nwidth=5\n"
            "[regexp]\npolyxpr=a\npolycon=b\nfilexpr=c\nfilecon=d\n");
  StartUp();
  form_->TextChanged(TComponent::Memo1, "eins\r\nzwei");
  form_->CheckBoxChanged(TComponent::CheckBox5, true);  // the file panel open: fields disabled
  for (std::size_t i = 0; i < kComponentCount; ++i) {
    const TComponent id = TComponent(i);
    SCOPED_TRACE(ComponentName(id));
    const QWidget* widget = Find(ComponentName(id));
    // Stops the test, because the lines below dereference the widget.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->isEnabled(), form_->Component(id).Enabled());
    // The widget's class decides the cast: a line edit belongs to a TEdit and a check box to a
    // TCheckBox. A wrong pairing would be undefined behaviour.
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      EXPECT_EQ(edit->text(), FromAnsi(static_cast<const TEdit&>(form_->Component(id)).Text()));
    } else if (const auto* box = qobject_cast<const TCheckBoxControl*>(widget)) {
      EXPECT_EQ(box->isChecked(), static_cast<const TCheckBox&>(form_->Component(id)).Checked());
    } else if (id == TComponent::Panel1 || id == TComponent::Panel2) {
      // The window is not displayed in this test, and isVisible() is false for the children of
      // such a window; isHidden() reports the panel's own state.
      EXPECT_EQ(!widget->isHidden(), static_cast<const TPanel&>(form_->Component(id)).Visible());
    }
  }
  // The loop compares two sides that could be wrong in the same way, so these lines check against
  // the values in the file.
  EXPECT_EQ(Find<QLineEdit>("Edit3")->text(), QStringLiteral("Ordner"));
  EXPECT_FALSE(Find("Panel2")->isHidden());
  EXPECT_FALSE(Find("Edit1")->isEnabled());
  EXPECT_TRUE(Find<QAbstractButton>("CheckBox1")->isChecked());
  EXPECT_EQ(Find<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("eins\nzwei"));
  EXPECT_EQ(Find<QComboBox>("ColorBox1")->currentText(), QStringLiteral("Blau"));
  EXPECT_EQ(Find<QSlider>("TrackBar1")->value(), 77);
  EXPECT_EQ(Find<QComboBox>("ComboBox1")->currentIndex(), 5);
  EXPECT_EQ(Find<QComboBox>("ComboBox1")->currentText(), QStringLiteral("6"));

  // Closing the file panel must also give the fields back, not just hide the panel.
  form_->Click(TComponent::Button7);
  EXPECT_TRUE(Find("Panel2")->isHidden());
  EXPECT_TRUE(Find("Edit1")->isEnabled());
}

TEST_F(MirrorTest, ATextThatTheProgramPutsInShowsItsStart) {
  StartUp({"/a/long/folder/name/that/does/not/fit/into/the/field/at/all/track.trk"});
  Display();
  for (const char* name : {"Edit1", "Edit2", "Edit4"}) {
    // QLineEdit::setText leaves the cursor at the end, which would scroll a long path to its tail.
    EXPECT_EQ(Find<QLineEdit>(name)->cursorPosition(), 0) << name;
  }
}

// A byte that is not valid in the code page travels through the control and back unchanged;
// a valid one shows as its character.
TEST_F(MirrorTest, TextsCrossBetweenTheFormAndTheControlsLosslessly) {
  struct Case {
    const char* locale;
    std::string bytes;
    QString shown;
  };
  // The byte escapes stand in literals of their own because "be" would be read as further hex
  // digits. In the last case FF is not valid in UTF-8 and C3 lacks its second byte; an empty
  // expected text means the display is not compared.
  const Case cases[] = {
      {"de_DE.ISO-8859-1",
       "\xDC"
       "bersicht",
       QStringLiteral("Übersicht")},
      {"de_DE.UTF-8",
       "\xC3\x9C"
       "bersicht",
       QStringLiteral("Übersicht")},
      {"de_DE.UTF-8", "bad-\xFF\xC3-", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // Must be in force before the text crosses, since the same bytes give different characters in
    // each locale.
    testing::LocaleScope locale(c.locale);
    form_->TextChanged(TComponent::Edit3, c.bytes);
    QLineEdit* edit = Find<QLineEdit>("Edit3");
    if (!c.shown.isEmpty()) {
      EXPECT_EQ(edit->text(), c.shown);
    }
    edit->setFocus();
    // Moves the cursor behind the text without selecting, so the typed character is appended.
    edit->end(false);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ä"));
    QApplication::sendEvent(edit, &key);
    // Typing sends the whole text back to the form, so the original bytes must survive both
    // directions.
    EXPECT_EQ(form_->Edit3.Text(), c.bytes + ToAnsi(QStringLiteral("ä")));
    // Proves that the locale really took effect: one byte in ISO-8859-1, two in UTF-8. The
    // comparison above would hold in either.
    EXPECT_EQ(ToAnsi(QStringLiteral("ä")),
              std::string(c.locale).ends_with("1") ? "\xE4" : "\xC3\xA4");
  }
}

}  // namespace
}  // namespace routemill
