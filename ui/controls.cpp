#include "ui/controls.h"

#include <QKeyEvent>

#include "form/face_rules.h"

namespace routemill {

void TPushButtonControl::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat() &&
      EnterClicksFocused(TComponentKind::PushButton)) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

bool TCheckBoxControl::hitButton(const QPoint& position) const { return rect().contains(position); }

}  // namespace routemill
