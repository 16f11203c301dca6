#pragma once
// The main window as a Qt face of the form: its controls carry the designer names as object
// names, show the form's components, and hand every user input to the form. No rule lives here.
#include <QWidget>
#include <array>

#include "form/sdi_app_form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;

namespace routemill {

class TAboutBox;
class TCheckBoxControl;
class TColorCombo;
class TPushButtonControl;
class TWidthCombo;

class TSDIAppWindow : public QWidget, public TFormEvents {
  Q_OBJECT
 public:
  // Shows every component of the form as it stands and from then on each change of it.
  TSDIAppWindow(TSDIAppForm& form, TAboutBox& about_box);
  ~TSDIAppWindow() override;

  // Displays the window centred on the desktop.
  void ShowCentred();

  void ComponentChanged(TComponent component) override;
  void AboutRequested() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateFilesGroup();
  void CreateSettingsGroup();
  void CreatePanels();
  void SetTabOrder();
  void ConnectInput();
  void MirrorAll();
  void MirrorValue(TComponent component);
  // Runs one input of the user on the form; a command that asked to end the program ends the
  // event loop once it is over.
  void Input(const std::function<void()>& input);

  TSDIAppForm& form_;
  TAboutBox& about_box_;
  std::array<QWidget*, kComponentCount> widgets_{};
  bool mirroring_ = false;

  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;
  TPushButtonControl* Button3;
  TPushButtonControl* Button4;
  TPushButtonControl* Button5;
  QFrame* Panel2;
  QFrame* Panel1;
  QLabel* Label1;
  QLineEdit* Edit1;
  TPushButtonControl* Button1;
  TCheckBoxControl* CheckBox3;
  QLabel* Label2;
  QLineEdit* Edit2;
  TPushButtonControl* Button2;
  TCheckBoxControl* CheckBox5;
  QLabel* Label3;
  QLineEdit* Edit3;
  QLabel* Label5;
  QLineEdit* Edit5;
  TCheckBoxControl* CheckBox4;
  QLabel* Label4;
  TColorCombo* ColorBox1;
  QLabel* Label8;
  QSlider* TrackBar1;
  QLabel* Label6;
  TWidthCombo* ComboBox1;
  TCheckBoxControl* CheckBox1;
  TCheckBoxControl* CheckBox2;
  TCheckBoxControl* CheckBox6;
  QLabel* Label7;
  QPlainTextEdit* Memo1;
  QLabel* Label11;
  QLineEdit* Edit7;
  QLabel* Label12;
  QLineEdit* Edit8;
  TPushButtonControl* Button7;
  QLabel* Label9;
  QLineEdit* Edit4;
  QLabel* Label10;
  QLineEdit* Edit6;
  TPushButtonControl* Button6;
};

}  // namespace routemill
