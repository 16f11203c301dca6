// The Qt About box: what only this face needs to show (the shared cases are in
// tests/support/window_cases/).
#include "ui/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "resources/program_icon.h"

namespace routemill {
namespace {

// Tests the Qt About box directly as a widget, with no form or main window behind it. Each fixture
// case gets a new box that is still hidden and calls ShowAbout itself, then inspects the box or
// its children, which are found by object name. A QApplication has to exist before the fixture is
// built, as Qt requires for any widget. The program icon's resources are checked on their own,
// without a box.
class AboutBoxTest : public ::testing::Test {
 protected:
  QPushButton* OK() { return box.findChild<QPushButton*>(QStringLiteral("OKButton")); }

  TAboutBox box;
};

TEST_F(AboutBoxTest, WindowHasAFixedDialogFrame) {
  // Equal limits leave the user no size to drag to.
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  const Qt::WindowFlags flags = box.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutBoxTest, ImageHoldsTheProgramIconAtNaturalSize) {
  box.ShowAbout();
  const auto* image = box.findChild<QLabel*>(QStringLiteral("Image1"));
  ASSERT_NE(image, nullptr);
  const QPixmap pixmap = image->pixmap();
  ASSERT_FALSE(pixmap.isNull());
  // Measured independently of the screen's scale: at a factor of 2 a pixmap of 64 by 64 pixels
  // still counts as 32 by 32.
  EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(32, 32));
  EXPECT_FALSE(image->hasScaledContents());
  EXPECT_EQ(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

TEST(ProgramIconTest, ResourcesAreCompiledIn) {
  for (const char* path : {":/icons/mainicon-16.png", ":/icons/mainicon-32.png",
                           ":/icons/trk-16.png", ":/icons/trk-32.png", ":/icons/mainicon.svg"}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(QFile::exists(QLatin1String(path)));
  }
  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
}

TEST_F(AboutBoxTest, ShowingTwiceGivesOneVisibleBoxCentredWithFocusOnOK) {
  box.ShowAbout();
  box.ShowAbout();
  int shown = 0;
  // Counts all visible top-level windows, so a second box would give 2.
  for (const QWidget* w : QApplication::topLevelWidgets()) shown += w->isVisible() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(box.focusWidget(), OK());
  // Window systems may round the frame's placement by a pixel.
  const QPoint off_centre = box.frameGeometry().center() - box.screen()->geometry().center();
  // The sum of both distances, so one pixel off in each direction still passes.
  EXPECT_LE(off_centre.manhattanLength(), 2);
}

TEST_F(AboutBoxTest, EnterHidesTheBoxEscapeLeavesItOpen) {
  struct Case {
    Qt::Key key;
    bool visible_after;
  };
  // Key_Return is the main key and Key_Enter the one on the number pad; both must work.
  for (const Case& c :
       {Case{Qt::Key_Escape, true}, Case{Qt::Key_Return, false}, Case{Qt::Key_Enter, false}}) {
    SCOPED_TRACE(c.key);
    box.ShowAbout();
    QTest::keyClick(box.focusWidget(), c.key);
    EXPECT_EQ(box.isVisible(), c.visible_after);
  }
}

TEST_F(AboutBoxTest, CloseButtonHidesWithoutDestroying) {
  box.ShowAbout();
  // A QPointer turns null when its object is destroyed, which reveals a deleted button without
  // touching it.
  QPointer<QPushButton> ok = OK();
  EXPECT_TRUE(box.close());
  // Carries out any deleteLater now; with no event loop running, a pending deletion would
  // otherwise go unnoticed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(box.isVisible());
  EXPECT_FALSE(box.testAttribute(Qt::WA_DeleteOnClose));
  ASSERT_FALSE(ok.isNull());
  box.ShowAbout();
  EXPECT_TRUE(box.isVisible());
}

}  // namespace
}  // namespace routemill
