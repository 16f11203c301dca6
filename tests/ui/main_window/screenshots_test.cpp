// Pictures of the windows for looking at the layout: the main window with no panel, with the
// name panel and with the file panel open, and the About box. Written to <build>/screenshots/.
#include <QDir>
#include <QPixmap>

#include "window_sandbox.h"

namespace routemill {
namespace {

using ScreenshotTest = WindowSandbox;

void Save(QWidget& window, const char* name) {
  const QString folder = QStringLiteral(ROUTEMILL_BUILD_DIR "/screenshots");
  QDir().mkpath(folder);
  const QPixmap picture = window.grab();
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + QString::fromLatin1(name)));
}

TEST_F(ScreenshotTest, SavesEveryPanelStateAndTheAboutBox) {
  StartUp();
  Display();
  EXPECT_EQ(window_->size(), QSize(329, 441));
  Save(*window_, "main-window.png");
  form_->CheckBoxChanged(TComponent::CheckBox4, true);
  Save(*window_, "main-window-name-panel.png");
  form_->CheckBoxChanged(TComponent::CheckBox5, true);
  Save(*window_, "main-window-file-panel.png");
  form_->Click(TComponent::Button5);
  Save(about_box_, "about-box.png");
}

}  // namespace
}  // namespace routemill
