// What the user does in the Win32 controls reaches the form: what only the Win32 face needs to
// show (the shared cases are in tests/support/window_cases/).
#include "window_sandbox.h"

namespace routemill {
namespace {

using InputTest = WindowSandbox;

TEST_F(InputTest, EachClickRunsItsButtonsHandlerAndExitEndsTheLoopOnce) {
  Open();
  Win32().ClickAt(Find("Button3"), {4, 4});
  EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"No Input File selected."});
  Win32().ClickAt(Find("Button3"), {4, 4});  // a double click is two clicks
  EXPECT_EQ(dialogs_.messages.size(), 2u);
  EXPECT_EQ(Win32().TakeQuitRequests(), 0);
  SendMessageW(Find("Button4"), BM_CLICK, 0, 0);
  SendMessageW(Find("Button4"), BM_CLICK, 0, 0);
  EXPECT_TRUE(form_->IsEndRequested());
  EXPECT_EQ(Win32().TakeQuitRequests(), 1);
}

TEST_F(InputTest, TheWindowLivesOnAfterItsCloseBoxUntilTheProgramEnds) {
  Open();
  SendMessageW(Win32().Window().Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(Win32().TakeQuitRequests(), 1);
  EXPECT_TRUE(IsWindow(Win32().Window().Handle()));
}

}  // namespace
}  // namespace routemill
