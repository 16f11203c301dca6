#pragma once
// The main window as a Qt face of the form: its controls carry the designer names as object
// names, show the form's components, and hand every user input to the form. No rule lives here.
#include <QWidget>
#include <array>

#include "form/sdi_app_form.h"

namespace routemill {

class TAboutBox;

class TSDIAppWindow : public QWidget, public TFormEvents {
  Q_OBJECT
 public:
  // Shows every component of the form as it stands and from then on each change of it.
  TSDIAppWindow(TSDIAppForm& form, TAboutBox& about_box);
  ~TSDIAppWindow() override;

  // Displays the window centred on the desktop, in the designed font.
  void ShowCentred();
  // Gives every control the font; a control whose caption does not fit its designed size then
  // grows to fit it, keeping its place.
  void UseFont(const QFont& font);

  void ComponentChanged(TComponent component) override;
  void AboutRequested() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectInput();
  void ConnectInput(TComponent component, QWidget* control);
  void ConnectLists();
  void MirrorAll();
  void MirrorValue(TComponent component);
  // Runs one input of the user on the form; a command that asked to end the program ends the
  // event loop once it is over.
  void Input(const std::function<void()>& input);

  template <typename Control>
  Control* Widget(TComponent component) const {
    return static_cast<Control*>(widgets_[static_cast<std::size_t>(component)]);
  }

  TSDIAppForm& form_;
  TAboutBox& about_box_;
  std::array<QWidget*, kComponentCount> widgets_{};
  bool mirroring_ = false;
};

}  // namespace routemill
