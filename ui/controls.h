#pragma once
// Controls that behave as the standard Windows controls do where Qt's differ.
#include <QCheckBox>
#include <QPushButton>

namespace routemill {

// Enter on a focused button clicks it, as Space does.
class TPushButtonControl : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A click anywhere in the box's area toggles it, not only on the box and its caption's band.
class TCheckBoxControl : public QCheckBox {
  Q_OBJECT
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& position) const override;
};

}  // namespace routemill
