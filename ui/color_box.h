#pragma once
// The line-colour list: a drop-down list without edit part whose entries show a colour square and
// a name. The first entry takes any colour through the colour dialog.
#include <QComboBox>
#include <cstdint>

namespace routemill {

class TUserDialogs;

class TColorBox : public QComboBox {
  Q_OBJECT
 public:
  TColorBox(TUserDialogs& dialogs, QWidget* parent);

  // The value of the selected entry.
  std::int32_t ColorValue() const;
  // Selects the first listed entry with this value; otherwise the custom entry takes it.
  void SelectColorValue(std::int32_t value);

  void showPopup() override;
  void hidePopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void EntryActivated(int index);
  void ChooseCustomColor();
  void SetCustomValue(std::int32_t value);

  TUserDialogs& dialogs_;
  // Set when the open list closes; an activation right after it is a choice from the list.
  bool closing_popup_ = false;
};

}  // namespace routemill
