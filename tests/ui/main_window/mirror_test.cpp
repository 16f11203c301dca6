// Texts cross between the form and the Qt controls in the locale's character set (the shared
// cases are in tests/support/window_cases/).
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "support/locale_scope.h"
#include "ui/ansi_text.h"
#include "window_sandbox.h"

namespace routemill {
namespace {

using MirrorTest = WindowSandbox;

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
