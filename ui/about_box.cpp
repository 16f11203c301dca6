#include "ui/about_box.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "form/window_design.h"
#include "ui/designed_controls.h"
#include "ui/frame_centring.h"

namespace routemill {
namespace {

constexpr int kSmallestPixelSize = 8;

QFont BoxFont(int pixel_size) {
  QFont font;
  // Faces of about the same width, so the texts fit their fixed places; a wider default face
  // would cut off the last line of the comment.
  font.setFamilies({QString::fromUtf8(AboutBoxDesign().FontFamily),
                    QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                    QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("Liberation Sans Narrow")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixel_size);
  return font;
}

bool WrappedTextsFit(const QWidget& panel) {
  for (const QLabel* label : panel.findChildren<QLabel*>()) {
    if (label->wordWrap() && label->heightForWidth(label->width()) > label->height()) return false;
  }
  return true;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  SetUpWindow();
  CreateDesignedControls(*this, AboutBoxDesign());
  OKButton = static_cast<QPushButton*>(DesignedControl(*this, kAboutOkButton));
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::SetUpWindow() {
  const TWindowDesign& design = AboutBoxDesign();
  setObjectName(QString::fromLatin1(design.Name));
  setWindowTitle(QString::fromUtf8(design.Caption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(design.ClientWidth, design.ClientHeight);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setAutoFillBackground(true);
}

// A box that was minimised comes back as it was.
void TAboutBox::ShowAbout() {
  if (!placed_) {
    Dress();
    CentreWhenFramed(*this, TCentreArea::WholeScreen);
    placed_ = true;  // later showings keep the place where it was left
  }
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TAboutBox::OKButtonClick() { hide(); }

// Font and icon are made ready when the box is first shown: most runs never show it. Every text
// is in one size: the designed one, or where the installed face is wider than the one the box was
// laid out for, the largest at which every wrapped text shows whole in its fixed place.
void TAboutBox::Dress() {
  const QWidget& panel = *DesignedControl(*this, kAboutPanel);
  int pixel_size = PixelsAt96Dpi(AboutBoxDesign().FontPoints);
  setFont(BoxFont(pixel_size));
  while (!WrappedTextsFit(panel) && pixel_size > kSmallestPixelSize) setFont(BoxFont(--pixel_size));
  static_cast<QLabel*>(DesignedControl(*this, kAboutIcon))
      ->setPixmap(QPixmap(QStringLiteral(":/icons/mainicon-32.png")));
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  OKButton->setFocus();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace routemill
