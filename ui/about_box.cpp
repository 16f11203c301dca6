#include "ui/about_box.h"

namespace routemill {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {}

void TAboutBox::ShowAbout() {
  show();
  raise();
  activateWindow();
}

void TAboutBox::OKButtonClick() { hide(); }

}  // namespace routemill
