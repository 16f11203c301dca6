#pragma once
// The information box: program name, author line, disclaimers, what the program does, icon.
#include <QDialog>

namespace routemill {

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  // Shows the box without blocking the main window, or brings it to the front when shown.
  void ShowAbout();

 public slots:
  void OKButtonClick();
};

}  // namespace routemill
