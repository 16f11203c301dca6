#include "ui/width_combo.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "form/face_rules.h"
#include "ui/ansi_text.h"
#include "ui/list_rows.h"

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

TWidthCombo::TWidthCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);  // the form completes, with the item selection that goes with it
  for (int index = 0; index < TWidthBox::kItemCount; ++index)
    addItem(FromAnsi(TWidthBox::ItemText(index)));
  SetListRows(*this, kWidthListRows);
  setCurrentIndex(2);
  lineEdit()->installEventFilter(this);
  connect(lineEdit(), &QLineEdit::textEdited, this, &TWidthCombo::EditedByUser);
  connect(this, &QComboBox::activated, this, &TWidthCombo::ItemChosen);
}

void TWidthCombo::Mirror(const TWidthBox& state) {
  const QString text = FromAnsi(state.Text());
  if (currentIndex() != state.ItemIndex() || currentText() != text) {
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(state.ItemIndex());
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
  }
  // The open list's highlight follows too, so that Enter there keeps the selection (the box itself
  // may already select an item whose text was typed whole).
  if (view() && view()->currentIndex().row() != state.ItemIndex())
    view()->setCurrentIndex(model()->index(state.ItemIndex(), modelColumn()));
  if (state.CompletionStart() != TWidthBox::kNoCompletion) {
    const int start =
        static_cast<int>(FromAnsi(state.Text().substr(0, state.CompletionStart())).size());
    lineEdit()->setSelection(start, static_cast<int>(text.size()) - start);
  }
}

// The list is made when it first drops down; typing goes on into the edit part while it is open.
void TWidthCombo::showPopup() {
  if (!watching_list_) {
    view()->installEventFilter(this);
    watching_list_ = true;
  }
  QComboBox::showPopup();
}

void TWidthCombo::NoteKey(const QKeyEvent& key) {
  typed_character_ = !key.text().isEmpty() && IsTypedCharacter(key.text().front().unicode());
}

void TWidthCombo::keyPressEvent(QKeyEvent* event) {
  NoteKey(*event);
  QComboBox::keyPressEvent(event);
}

bool TWidthCombo::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == lineEdit()) NoteKey(*key);
    if (watched == view() && EditsText(*key)) return QCoreApplication::sendEvent(lineEdit(), key);
    if (watched == view() && ClosesList(*key) && !view()->currentIndex().isValid()) {
      hidePopup();  // a typed text that no item begins stays as typed
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

// The list drops down at the first typed character.
void TWidthCombo::EditedByUser(const QString& text) {
  const bool typed = typed_character_;
  typed_character_ = false;
  if (view() && WidthListDropsDown(typed, text.toStdString(), view()->isVisible())) showPopup();
  emit TextEdited(text, typed);
}

}  // namespace routemill
