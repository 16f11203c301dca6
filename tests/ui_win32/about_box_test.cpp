// The Win32 About box: what only this face needs to show (the shared cases are in
// tests/support/window_cases/).
#include <gtest/gtest.h>

#include "window_sandbox.h"

namespace routemill {
namespace {

using AboutBoxTest = WindowSandbox;

TEST_F(AboutBoxTest, WindowHasAFixedFrameWithOnlyACloseBox) {
  Open();
  form_->Click(kAboutButton);
  Win32().Pump();
  HWND box = Win32().AboutBox().Handle();
  ASSERT_NE(box, nullptr);
  const auto style = GetWindowLongPtrW(box, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
}

}  // namespace
}  // namespace routemill
