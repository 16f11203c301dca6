#include "ui/about_box.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/frame_centring.h"

namespace routemill {
namespace {

// A wrapped text must show whole in its fixed place. Where the installed face is wider than the
// one the box was laid out for, the label's font is made smaller until the text fits.
void FitWrappedText(QLabel* label) {
  QFont font = label->font();
  while (label->heightForWidth(label->width()) > label->height() && font.pixelSize() > 8) {
    font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
  }
}

// Positions and sizes are in pixels, the same on every screen.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                 bool wrap) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(wrap);
  return label;
}

QFont BoxFont() {
  QFont font;
  // Faces of about the same width, so the texts fit their fixed places; a wider default face
  // would cut off the last line of the comment.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("Liberation Sans Narrow")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);  // 8 points at 96 pixels per inch
  return font;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  SetUpWindow();
  CreateComponents();
}

void TAboutBox::SetUpWindow() {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Info über Routemill"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(201, 265);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setAutoFillBackground(true);
}

void TAboutBox::CreateComponents() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setGeometry(8, 8, 185, 225);

  ProductName =
      AddLabel(Panel1, "ProductName", QStringLiteral("Routemill"), {55, 8, 74, 13}, false);
  Author = AddLabel(Panel1, "Author", QStringLiteral("Routemill-Team"), {55, 27, 88, 13}, false);
  Comments = AddLabel(Panel1, "Comments",
                      QStringLiteral("Dieses Programm konvertiert .trk Dateien, die "
                                     "Trackinginformationen eines Navigationssystems (z.B. GoPal) "
                                     "enthalten, in .kml Dateien die in GoogleEarth importiert "
                                     "werden können."),
                      {8, 135, 169, 82}, true);
  Image1 = AddLabel(Panel1, "Image1", QString(), {8, 8, 41, 32}, false);
  Label1 = AddLabel(Panel1, "Label1",
                    QStringLiteral("Der Programmierer kann für keinerlei Schäden haftbar gemacht "
                                   "werden!"),
                    {8, 53, 169, 39}, true);
  Label2 =
      AddLabel(Panel1, "Label2", QStringLiteral("Sie benutzen dieses Programm auf eigene Gefahr!"),
               {8, 98, 169, 31}, true);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(8, 239, 185, 18);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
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

// Font, fitted texts and icon are made ready when the box is first shown: most runs never show it.
void TAboutBox::Dress() {
  setFont(BoxFont());
  for (QLabel* label : Panel1->findChildren<QLabel*>()) {
    if (label->wordWrap()) FitWrappedText(label);
  }
  Image1->setPixmap(QPixmap(QStringLiteral(":/icons/mainicon-32.png")));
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
