/*
 * An editable combo box of the widths 1 to 9 that completes typed text to the first item beginning
 * with it. Key presses reach NoteKey before the edit changes its text, so TextEdited can tell
 * typing from deleting. While the list is open, the event filter passes editing keys from the list
 * on to the edit.
 */
#include "ui/width_box.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace routemill {
namespace {

bool EditsText(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return !key.text().isEmpty() && key.text().front().isPrint();
  }
}

bool ClosesList(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

TWidthBox::TWidthBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);  // completion is done here, with the item selection that goes with it
  for (int width = 1; width <= 9; ++width) addItem(QString::number(width));
  setCurrentIndex(2);
  lineEdit()->installEventFilter(this);
  connect(lineEdit(), &QLineEdit::textEdited, this, &TWidthBox::TextEdited);
}

// The list is made when it first drops down; typing goes on into the edit part while it is open.
void TWidthBox::showPopup() {
  if (!watching_list_) {
    view()->installEventFilter(this);
    watching_list_ = true;
  }
  QComboBox::showPopup();
}

void TWidthBox::SetWidthIndex(int index) {
  // Valid indexes are 0 to 8 here; others select no item, which also empties the edit.
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void TWidthBox::NoteKey(const QKeyEvent& key) {
  typed_character_ = key.key() != Qt::Key_Backspace && key.key() != Qt::Key_Delete &&
                     !key.text().isEmpty() && key.text().front().isPrint();
}

void TWidthBox::keyPressEvent(QKeyEvent* event) {
  NoteKey(*event);
  QComboBox::keyPressEvent(event);
}

bool TWidthBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == lineEdit()) NoteKey(*key);
    // The sent event comes through this filter again with the edit as its target, and NoteKey runs
    // then.
    if (watched == view() && EditsText(*key)) return QCoreApplication::sendEvent(lineEdit(), key);
    if (watched == view() && ClosesList(*key) && !view()->currentIndex().isValid()) {
      hidePopup();  // a typed text that no item begins stays as typed
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

void TWidthBox::TextEdited(const QString& text) {
  const bool typed = typed_character_;
  // Used once and cleared, so that a later paste by mouse does not count as typed.
  typed_character_ = false;
  if (!typed || text.isEmpty()) {
    DeselectKeepingText(text);
    return;
  }
  if (view() && !view()->isVisible()) showPopup();
  for (int i = 0; i < count(); ++i) {
    const QString item = itemText(i);
    if (item.startsWith(text, Qt::CaseInsensitive)) {
      setCurrentIndex(i);
      view()->setCurrentIndex(model()->index(i, modelColumn()));  // Enter in the list keeps it
      lineEdit()->setText(item);
      // Typing 3 selects index 2 and marks nothing, as 1 - 1 = 0 characters were added; 12 begins
      // no item and leaves the loop without a match.
      lineEdit()->setSelection(text.size(), item.size() - text.size());
      return;
    }
  }
  DeselectKeepingText(text);
}

void TWidthBox::DeselectKeepingText(const QString& text) {
  const int cursor = lineEdit()->cursorPosition();
  // Dropping the index also empties the edit, hence the cursor saved before and the text put back
  // after.
  setCurrentIndex(-1);
  // With no current item in the list, Enter there closes it and keeps the typed text.
  view()->setCurrentIndex(QModelIndex());
  lineEdit()->setText(text);
  lineEdit()->setCursorPosition(cursor);
}

}  // namespace routemill
