#pragma once
// The main window: every field of the conversion settings as a control, the two expression
// panels, the enabling rules, the browse buttons and the commands.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "convert/conversion_settings.h"
#include "settings/ini_file.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace routemill {

class TAboutBox;
class TColorBox;
class TUserDialogs;
class TWidthBox;

// Set by the program right before it changes the register box's state; the next run of the
// box's handler then only clears it.
extern bool IgnoreRegisterClick;

// What the start-up sequence takes from the process: the program file (the settings file lies
// beside it) and the command-line arguments after the program name, as passed.
struct TStartupEnvironment {
  std::string ExecutablePath;
  std::vector<std::string> Arguments;
};

class TSDIAppForm : public QWidget {
  Q_OBJECT
 public:
  explicit TSDIAppForm(TUserDialogs& dialogs, QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  void SetAboutBox(TAboutBox* about_box) { about_box_ = about_box; }

  // The start-up sequence; runs before the window is displayed. Errors are shown, not raised.
  void FormShow(const TStartupEnvironment& environment);
  // Displays the window centred on the desktop.
  void ShowCentred();

  // The bridge between the controls and the settings record.
  TConversionSettings ReadSettingsFromControls() const;
  void WriteSettingsToControls(const TConversionSettings& settings);

  void GenString();
  void BXCKST(bool panel_open);

  // Handlers, as the controls run them.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void CheckBox1Click();
  void CheckBox3Click();
  void CheckBox4Click();
  void CheckBox5Click();
  void CheckBox6Click();

  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QFrame* Panel2;
  QFrame* Panel1;
  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QCheckBox* CheckBox3;
  QLabel* Label2;
  QLineEdit* Edit2;
  QPushButton* Button2;
  QCheckBox* CheckBox5;
  QLabel* Label3;
  QLineEdit* Edit3;
  QLabel* Label5;
  QLineEdit* Edit5;
  QCheckBox* CheckBox4;
  QLabel* Label4;
  TColorBox* ColorBox1;
  QLabel* Label8;
  QSlider* TrackBar1;
  QLabel* Label6;
  TWidthBox* ComboBox1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox6;
  QLabel* Label7;
  QPlainTextEdit* Memo1;
  QLabel* Label11;
  QLineEdit* Edit7;
  QLabel* Label12;
  QLineEdit* Edit8;
  QPushButton* Button7;
  QLabel* Label9;
  QLineEdit* Edit4;
  QLabel* Label10;
  QLineEdit* Edit6;
  QPushButton* Button6;

 signals:
  // The program is to end once control is back in the event loop.
  void EndRequested();

 public:
  // Whether a command has asked the program to end. The handler wrapper ends the event loop once
  // the handler that asked has finished, its error box included; before the loop runs, the
  // program entry looks at this after the start-up sequence.
  bool IsEndRequested() const { return end_requested_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateFilesGroup();
  void CreateSettingsGroup();
  void CreatePanels();
  void SetTabOrder();
  void ConnectHandlers();
  void Guarded(const std::function<void()>& handler);
  void RequestEnd();
  void StartUp(const TStartupEnvironment& environment);
  void DetectTrackAssociation();
  void TogglePanel(QCheckBox* box, QFrame* panel, QCheckBox* other_box, QFrame* other_panel);
  void ClosePanel(QFrame* panel, QCheckBox* box);
  IniFile& Settings();

  TUserDialogs& dialogs_;
  TAboutBox* about_box_ = nullptr;
  // Given by the start-up sequence; names the settings file and the registered command.
  std::string executable_path_;
  std::unique_ptr<IniFile> ini_file_;
  bool end_requested_ = false;
  // Set while a panel box's handler unticks the other box: the nested run of the other box's
  // handler then leaves this box and its panel alone.
  bool in_panel_toggle_ = false;
};

}  // namespace routemill
