// Pictures of the windows for looking at the layout: the main window with no panel, with the
// name panel and with the file panel open, and the About box. Written to <build>/screenshots/.
#include <QCheckBox>
#include <QDir>
#include <QPixmap>

#include "form_sandbox.h"
#include "ui/about_box.h"

namespace routemill {
namespace {

using ScreenshotTest = FormSandbox;

void Save(QWidget& window, const char* name) {
  const QString folder = QStringLiteral(ROUTEMILL_BUILD_DIR "/screenshots");
  QDir().mkpath(folder);
  const QPixmap picture = window.grab();
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + QString::fromLatin1(name)));
}

TEST_F(ScreenshotTest, SavesEveryPanelStateAndTheAboutBox) {
  StartUp();
  form_->ShowCentred();
  EXPECT_EQ(form_->size(), QSize(329, 441));
  Save(*form_, "main-window.png");
  form_->CheckBox4->setChecked(true);
  Save(*form_, "main-window-name-panel.png");
  form_->CheckBox5->setChecked(true);
  Save(*form_, "main-window-file-panel.png");
  TAboutBox about_box;
  form_->SetAboutBox(&about_box);
  form_->Button5Click();
  Save(about_box, "about-box.png");
}

}  // namespace
}  // namespace routemill
