// Pictures of the windows for looking at the layout: the main window with no panel, with the
// name panel and with the file panel open, and the About box. Written to <build>/screenshots/.
#include <filesystem>

#include "png_file.h"
#include "ui_win32/control_table.h"
#include "window_sandbox.h"

namespace routemill {
namespace {

using ScreenshotTest = WindowSandbox;

void Save(HWND window, const char* name) {
  const std::filesystem::path folder = ROUTEMILL_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(testing::SaveClientArea(window, (folder / name).string())) << name;
}

TEST_F(ScreenshotTest, SavesEveryPanelStateAndTheAboutBox) {
  WriteFile("routemill.ini", "[googleearth]\neah=1\ncolor=255\ntrans=128\n");
  StartUp();
  Display();
  RECT client;
  GetClientRect(window_->Handle(), &client);
  const UINT dpi = GetDpiForWindow(window_->Handle());
  EXPECT_EQ(client.right, Scale(329, dpi));
  EXPECT_EQ(client.bottom, Scale(441, dpi));
  Save(window_->Handle(), "main-window.png");
  form_->CheckBoxChanged(TComponent::CheckBox4, true);
  Save(window_->Handle(), "main-window-name-panel.png");
  form_->CheckBoxChanged(TComponent::CheckBox5, true);
  Save(window_->Handle(), "main-window-file-panel.png");
  form_->Click(TComponent::Button5);
  Pump();
  Save(about_box_.Handle(), "about-box.png");
}

}  // namespace
}  // namespace routemill
