/*
 * Checks the about box against a table of its components, and then how it behaves when it is
 * shown, moved, closed and shown again. The fixture builds a fresh, still hidden TAboutBox for
 * each of its tests, which find the parts by object name. Tests that depend on the box being open
 * call ShowAbout themselves. One separate test looks at the compiled-in icon resources without a
 * box.
 */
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

struct Component {
  const char* name;
  const char* parent;
  QRect geometry;
  const char* text;  // nullptr: not a text component
};

// Geometries count from the parent's corner, so Label1 at (8, 53) lies at (16, 61) in the box.
// Author has no text here, as the test asks only that it is not empty.
const Component kComponents[] = {
    {"Panel1", "AboutBox", {8, 8, 185, 225}, nullptr},
    {"ProductName", "Panel1", {55, 8, 74, 13}, "Routemill"},
    {"Author", "Panel1", {55, 27, 88, 13}, nullptr},
    {"Comments",
     "Panel1",
     {8, 135, 169, 82},
     "Dieses Programm konvertiert .trk Dateien, die Trackinginformationen eines "
     "Navigationssystems (z.B. GoPal) enthalten, in .kml Dateien die in GoogleEarth importiert "
     "werden können."},
    {"Image1", "Panel1", {8, 8, 41, 32}, nullptr},
    {"Label1",
     "Panel1",
     {8, 53, 169, 39},
     "Der Programmierer kann für keinerlei Schäden haftbar gemacht werden!"},
    {"Label2", "Panel1", {8, 98, 169, 31}, "Sie benutzen dieses Programm auf eigene Gefahr!"},
    {"OKButton", "AboutBox", {8, 239, 185, 18}, "OK"},
};

// Gives an empty string for null and for widgets that are neither a label nor a push button.
QString TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
  return {};
}

class AboutBoxTest : public ::testing::Test {
 protected:
  // findChild searches all levels, so it also reaches the labels inside Panel1; it gives null when
  // no child has the name.
  QWidget* Child(const char* name) { return box.findChild<QWidget*>(QLatin1String(name)); }
  QPushButton* OK() { return box.findChild<QPushButton*>(QStringLiteral("OKButton")); }

  TAboutBox box;
};

TEST_F(AboutBoxTest, WindowHasCaptionFixedClientSizeAndDialogFrame) {
  EXPECT_EQ(box.windowTitle(), QStringLiteral("Info über Routemill"));
  // Fits the table with a margin of 8 on each side: 8 + 185 + 8 = 201 wide and 239 + 18 + 8 = 265
  // high.
  EXPECT_EQ(box.size(), QSize(201, 265));
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  const Qt::WindowFlags flags = box.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutBoxTest, ComponentsHaveTheirParentsPlacesAndTexts) {
  for (const Component& c : kComponents) {
    SCOPED_TRACE(c.name);
    const QWidget* widget = Child(c.name);
    // ASSERT ends the test here, as the lines below dereference the widget.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(c.parent));
    EXPECT_EQ(widget->geometry(), c.geometry);
    if (c.text) {
      // The table's texts hold umlauts in UTF-8, which a Latin-1 conversion would garble.
      EXPECT_EQ(TextOf(widget), QString::fromUtf8(c.text));
    }
  }
  EXPECT_FALSE(TextOf(Child("Author")).isEmpty());
  EXPECT_TRUE(OK()->isDefault());
}

TEST_F(AboutBoxTest, EveryTextShowsWholeInItsPlace) {
  // Showing applies the style and fonts, so the sizes asked for below are the ones on screen.
  box.ShowAbout();
  for (const QLabel* label : box.findChildren<QLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    if (label->wordWrap()) {
      // A wrapping label has a fixed width, so its height is what can run out: at 169 wide and 82
      // high, the broken text may need at most 82. A label on one line can only run out of width.
      EXPECT_LE(label->heightForWidth(label->width()), label->height());
    } else {
      EXPECT_LE(label->sizeHint().width(), label->width());
    }
  }
}

TEST_F(AboutBoxTest, ImageHoldsTheProgramIconAtNaturalSize) {
  box.ShowAbout();
  const auto* image = box.findChild<QLabel*>(QStringLiteral("Image1"));
  ASSERT_NE(image, nullptr);
  const QPixmap pixmap = image->pixmap();
  ASSERT_FALSE(pixmap.isNull());
  // Measured in device-independent units: at a pixel ratio of 2 a pixmap of 64 by 64 pixels passes
  // as well.
  EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(32, 32));
  // The label is 41 by 32, so scaled contents would stretch the icon sideways.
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
  // Goes through the whole application's windows, so a second box opened by the second call would
  // be counted too.
  for (const QWidget* w : QApplication::topLevelWidgets()) shown += w->isVisible() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(box.isVisible());
  // This is the box's own record of its focus child, which does not depend on the window being
  // active.
  EXPECT_EQ(box.focusWidget(), OK());
  // Window systems may round the frame's placement by a pixel.
  const QPoint off_centre = box.frameGeometry().center() - box.screen()->geometry().center();
  // The length adds both axes, so one pixel off in each direction gives exactly 2.
  EXPECT_LE(off_centre.manhattanLength(), 2);
}

TEST_F(AboutBoxTest, ShownAgainWhereItWasLeftNotCentredAgain) {
  box.ShowAbout();
  // Shifted on both axes, so centring again on either one would show in the final position.
  const QPoint moved = box.pos() + QPoint(37, -23);
  box.move(moved);
  OK()->click();
  EXPECT_FALSE(box.isVisible());
  box.ShowAbout();
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(box.pos(), moved);
}

TEST_F(AboutBoxTest, EnterHidesTheBoxEscapeLeavesItOpen) {
  struct Case {
    Qt::Key key;
    bool visible_after;
  };
  // Escape comes first and leaves the box open, so the next ShowAbout meets a visible box; after
  // Return it has to bring back a hidden one.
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
  QPointer<QPushButton> ok = OK();
  EXPECT_TRUE(box.close());
  // Deletions asked for with deleteLater wait for the event loop, which does not run here. Sending
  // them now would turn ok null if closing had destroyed the box's children.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(box.isVisible());
  // The box is a member of the fixture, so Qt must not delete it on closing.
  EXPECT_FALSE(box.testAttribute(Qt::WA_DeleteOnClose));
  ASSERT_FALSE(ok.isNull());
  box.ShowAbout();
  EXPECT_TRUE(box.isVisible());
}

}  // namespace
}  // namespace routemill
