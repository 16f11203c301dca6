// The About box: its window, its components, and how it is shown, hidden and kept.
#include "ui_win32/about_box.h"

#include <gtest/gtest.h>

#include "ui_win32/control_table.h"
#include "ui_win32/wide_text.h"
#include "window_sandbox.h"

namespace routemill {
namespace {

// One row of the expected layout. The place is relative to the client area of the parent, and a
// null parent stands for the box itself.
struct Component {
  const char* name;
  const char* parent;
  RECT place;           // left, top, right, bottom at 96 DPI
  const wchar_t* text;  // nullptr: not looked at
};

const Component kComponents[] = {
    {"Panel1", nullptr, {8, 8, 193, 233}, nullptr},
    {"ProductName", "Panel1", {55, 8, 129, 21}, L"Routemill"},
    {"Comments",
     "Panel1",
     {8, 135, 177, 217},
     L"Dieses Programm konvertiert .trk Dateien, die Trackinginformationen eines "
     L"Navigationssystems (z.B. GoPal) enthalten, in .kml Dateien die in GoogleEarth importiert "
     L"werden k\u00F6nnen."},
    {"Label1",
     "Panel1",
     {8, 53, 177, 92},
     L"Der Programmierer kann f\u00FCr keinerlei Sch\u00E4den haftbar gemacht werden!"},
    {"Label2", "Panel1", {8, 98, 177, 129}, L"Sie benutzen dieses Programm auf eigene Gefahr!"},
    {"OKButton", nullptr, {8, 239, 193, 257}, L"OK"},
};

class AboutBoxTest : public WindowSandbox {
 protected:
  // Opens the box as the user does, through Button5 of a displayed main window. The handle is
  // fetched only after that, and the assertion stops a test from running its body with a null
  // window.
  void SetUp() override {
    WindowSandbox::SetUp();
    StartUp();
    Display();
    form_->Click(TComponent::Button5);
    Pump();
    box_ = about_box_.Handle();
    ASSERT_NE(box_, nullptr);
  }
  // Screen coordinates, the same ones in which SetWindowPos places a top-level window, so the two
  // can be compared directly.
  RECT Frame() const {
    RECT frame;
    GetWindowRect(box_, &frame);
    return frame;
  }
  HWND box_ = nullptr;
};

TEST_F(AboutBoxTest, WindowHasCaptionClientSizeAndAFixedFrameWithOnlyACloseBox) {
  const UINT dpi = GetDpiForWindow(box_);
  EXPECT_EQ(WindowText(box_), L"Info \u00FCber Routemill");
  RECT client;
  GetClientRect(box_, &client);
  EXPECT_EQ(client.right, Scale(201, dpi));
  EXPECT_EQ(client.bottom, Scale(265, dpi));
  const auto style = GetWindowLongPtrW(box_, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  // One bit of the three is enough to fail: a sizing border, a minimise box or a maximise box.
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
}

TEST_F(AboutBoxTest, ComponentsHaveTheirParentsPlacesAndTexts) {
  const UINT dpi = GetDpiForWindow(box_);
  for (const Component& c : kComponents) {
    SCOPED_TRACE(c.name);
    HWND control = about_box_.Control(c.name);
    ASSERT_NE(control, nullptr);
    HWND parent = c.parent ? about_box_.Control(c.parent) : box_;
    EXPECT_EQ(GetParent(control), parent);
    RECT place;
    GetWindowRect(control, &place);
    // GetWindowRect answers in screen coordinates, so the rectangle is mapped as two points into
    // the parent. With a parent whose client area starts at x = 108, a control at x = 163 gets
    // left = 55.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, Scale(c.place.left, dpi));
    EXPECT_EQ(place.top, Scale(c.place.top, dpi));
    EXPECT_EQ(place.bottom, Scale(c.place.bottom, dpi));
    if (c.text) {
      EXPECT_EQ(WindowText(control), c.text);
    }
  }
  EXPECT_FALSE(WindowText(about_box_.Control("Author")).empty());
  EXPECT_NE(SendMessageW(about_box_.Control("Image1"), STM_GETICON, 0, 0), 0)
      << "the program's icon";
}

TEST_F(AboutBoxTest, AboutTwiceShowsOneBoxInFrontWithOKFocused) {
  // SetUp has already opened the box, so this is the second request while the first box is still
  // there.
  form_->Click(TComponent::Button5);
  Pump();
  int boxes = 0;
  // Counts the top-level windows of this thread by caption, hidden ones included. A lambda that
  // captures nothing can serve as the callback, hence the counter travels through the LPARAM;
  // returning TRUE keeps the enumeration going.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM count) {
        if (WindowText(window) == L"Info \u00FCber Routemill") ++*reinterpret_cast<int*>(count);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&boxes));
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(IsWindowVisible(box_));
  EXPECT_EQ(GetForegroundWindow(), box_);
  EXPECT_EQ(GetFocus(), about_box_.Control("OKButton"));
}

TEST_F(AboutBoxTest, EnterHidesItEscapeDoesNot) {
  Press({VK_ESCAPE});
  EXPECT_TRUE(IsWindowVisible(box_));
  Press({VK_RETURN});
  EXPECT_FALSE(IsWindowVisible(box_));
  // Enter has just hidden the box, so it is opened again to let the close message do the hiding
  // this time.
  form_->Click(TComponent::Button5);
  SendMessageW(box_, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindowVisible(box_)) << "the close box hides it";
  // Default handling of WM_CLOSE would destroy the window. It has to survive, because the same
  // handle is shown again later.
  EXPECT_TRUE(IsWindow(box_));
}

TEST_F(AboutBoxTest, ItKeepsThePlaceWhereItWasLeftAndComesBackFromBeingMinimised) {
  // The flags make Windows ignore the zero size and the null neighbour, so the box is moved and
  // nothing else.
  SetWindowPos(box_, nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SendMessageW(about_box_.Control("OKButton"), BM_CLICK, 0, 0);
  ASSERT_FALSE(IsWindowVisible(box_));
  form_->Click(TComponent::Button5);
  EXPECT_EQ(Frame().left, 20);
  EXPECT_EQ(Frame().top, 30);

  ShowWindow(box_, SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(box_));
  form_->Click(TComponent::Button5);
  EXPECT_FALSE(IsIconic(box_));
  // An iconic window does not report its normal place, so finding 20 again also shows that the box
  // was really restored.
  EXPECT_EQ(Frame().left, 20);
}

}  // namespace
}  // namespace routemill
