#pragma once
// The line-width list as a Qt control: items "1" to "9" with an edit part. It reports each edit
// of its text (and whether a character was typed) and each item picked from the list; the form
// decides the completion and the selection, which the control then shows.
#include <QComboBox>

namespace routemill {

class TWidthBox;

class TWidthCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit TWidthCombo(QWidget* parent);

  void Mirror(const TWidthBox& state);

 signals:
  void TextEdited(const QString& text, bool typed_character);
  void ItemChosen(int index);

 protected:
  // Keys reach the edit part through the box (its focus widget) or directly.
  void keyPressEvent(QKeyEvent* event) override;
  void showPopup() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EditedByUser(const QString& text);
  void NoteKey(const QKeyEvent& key);

  bool typed_character_ = false;
  bool watching_list_ = false;
};

}  // namespace routemill
