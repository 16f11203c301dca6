#pragma once
// The line-width list: items "1" to "9" with an edit part taking any text. A typed character
// completes the text to the first item it begins (the completed part selected) and selects that
// item; any other text, and every other edit, leaves no item selected.
#include <QComboBox>

namespace routemill {

class TWidthBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TWidthBox(QWidget* parent);

  // -1 when no item is selected.
  int WidthIndex() const { return currentIndex(); }
  QString WidthText() const { return currentText(); }
  // An index outside 0..8 selects no item and empties the text.
  void SetWidthIndex(int index);

 protected:
  // Keys reach the edit part through the box (its focus widget) or directly.
  void keyPressEvent(QKeyEvent* event) override;
  void showPopup() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TextEdited(const QString& text);
  void DeselectKeepingText(const QString& text);
  void NoteKey(const QKeyEvent& key);

  bool typed_character_ = false;
  bool watching_list_ = false;
};

}  // namespace routemill
