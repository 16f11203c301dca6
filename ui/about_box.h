#pragma once
// The information box: program name, author line, disclaimers, what the program does, icon.
#include <QDialog>

class QPushButton;

namespace routemill {

// Created once and reused: OK, Enter and the title bar's close button hide it, nothing destroys
// it before the program ends. Escape does nothing, since the box has no cancel button.
class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  // Shows the box without blocking the main window, or brings it to the front when shown.
  void ShowAbout();

 public slots:
  void OKButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetUpWindow();
  void Dress();

  QPushButton* OKButton = nullptr;
  bool placed_ = false;
};

}  // namespace routemill
