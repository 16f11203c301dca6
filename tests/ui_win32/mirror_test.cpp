// Texts and colours as the Win32 controls show them: what only the Win32 face needs to show (the
// shared cases are in tests/support/window_cases/).
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "convert/color_entries.h"
#include "ui_win32/wide_text.h"
#include "window_sandbox.h"

namespace routemill {
namespace {

using MirrorTest = WindowSandbox;

// The code page of the test prefix is 1252: its bytes show as their characters and come back.
TEST_F(MirrorTest, TextsCrossBetweenTheFormAndTheControlsInTheCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "the code page is " << GetACP();
  form_->TextChanged(kFolderNameEdit,
                     "\xDC"
                     "bersicht \x80");
  EXPECT_EQ(WindowText(Find("Edit3")), L"\u00DCbersicht \u20AC");
  SetWindowTextW(Find("Edit3"), L"\u00E4\u00DF \u20AC");
  EXPECT_EQ(form_->Edit3.Text(), "\xE4\xDF \x80");
  form_->TextChanged(kFolderNameEdit, "\x81\x8D");  // no characters of the code page
  SendMessageW(Find("Edit3"), EM_SETSEL, 2, 2);
  SendMessageW(Find("Edit3"), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"\u00E4"));
  EXPECT_EQ(form_->Edit3.Text(), "\x81\x8D\xE4") << "and come back so";
}

TEST_F(MirrorTest, TheCustomEntryShowsTheColourItHolds) {
  WriteFile("routemill.ini", "[googleearth]\ncolor=1193046\n");  // 0x123456, not in the list
  StartUp();
  HWND list = Find("ColorBox1");
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), kCustomColorEntry);
  window_->Display();
  RECT field;
  GetClientRect(list, &field);
  HDC dc = GetDC(list);
  // Inside the square at the field's left.
  const COLORREF shown = GetPixel(dc, field.left + 8, (field.top + field.bottom) / 2);
  ReleaseDC(list, dc);
  EXPECT_EQ(shown, static_cast<COLORREF>(0x123456));
}

}  // namespace
}  // namespace routemill
