/*
 * Widens what counts as a click: plain Enter on a button and the whole rectangle of a check box.
 */
#include "ui/controls.h"

#include <QKeyEvent>

namespace routemill {

void TPushButtonControl::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Repeats from a held key are left to QPushButton.
  if (enter && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

bool TCheckBoxControl::hitButton(const QPoint& position) const { return rect().contains(position); }

}  // namespace routemill
