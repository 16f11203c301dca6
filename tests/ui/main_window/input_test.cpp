// What the user does in the Qt controls reaches the form: what only the Qt face needs to show
// (the shared cases are in tests/support/window_cases/).
#include <QPlainTextEdit>

#include "window_sandbox.h"

namespace routemill {
namespace {

using InputTest = WindowSandbox;

TEST_F(InputTest, APastedDescriptionKeepsEveryCharacter) {
  StartUp();
  Display();
  QPlainTextEdit* memo = Find<QPlainTextEdit>("Memo1");
  memo->setPlainText(QStringLiteral("no\u00A0break\nnext"));  // as pasted
  EXPECT_EQ(form_->Memo1.Text(),
            "no\xC2\xA0"
            "break\r\nnext")
      << "every character kept";
}

}  // namespace
}  // namespace routemill
