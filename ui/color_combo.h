#pragma once
// The line-colour list as a Qt control: a drop-down list without edit part whose entries show a
// colour square and a name. It shows the form's colour list and reports the user's choices.
#include <QComboBox>
#include <cstdint>

namespace routemill {

class TColorBox;

class TColorCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit TColorCombo(QWidget* parent);

  // Shows the selection and the custom entry's colour.
  void Mirror(const TColorBox& state);

  void showPopup() override;
  void hidePopup() override;

 signals:
  // with_dialog: the custom entry was picked from the open list, or Enter was pressed on it.
  void EntryChosen(int index, bool with_dialog);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void EntryActivated(int index);

  // Set when the open list closes; an activation right after it is a choice from the list.
  bool closing_popup_ = false;
  std::int32_t shown_custom_color_ = 0;
};

}  // namespace routemill
