/*
 * Connects the main window's controls to name derivation, conversion, the settings file and the
 * .trk association. Button clicks and check box toggles run through Guarded, which shows their
 * errors and then carries out a pending end request. The controls are read into a
 * TConversionSettings, from which GenString proposes names and Button3Click converts and stores.
 * The two option panels exclude each other, and BXCKST locks the main controls while one is open.
 * The settings file must be loaded before a handler asks for it.
 */
#include "ui/sdi_app_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <stdexcept>

#include "convert/convert_command.h"
#include "naming/name_derivation.h"
#include "settings/settings_store.h"
#include "shell/association.h"
#include "ui/about_box.h"
#include "ui/ansi_text.h"
#include "ui/color_box.h"
#include "ui/error_guard.h"
#include "ui/user_dialogs.h"
#include "ui/width_box.h"
#include "ui/window_font.h"

namespace routemill {

// Set by DetectTrackAssociation just before it checks CheckBox3 and cleared by the toggle that
// follows, so showing an existing association does not register it again.
bool IgnoreRegisterClick = false;

namespace {

constexpr Qt::WindowFlags kDialogFrame =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Sets a flag for the lifetime of the guard.
class TFlagGuard {
 public:
  explicit TFlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~TFlagGuard() { flag_ = false; }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TSDIAppForm::TSDIAppForm(TUserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, kDialogFrame), dialogs_(dialogs) {
  setObjectName(QStringLiteral("SDIAppForm"));
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  setFixedSize(329, 441);
  CreateControls();
  SetTabOrder();
  ConnectHandlers();
  Edit1->setFocus();
}

TSDIAppForm::~TSDIAppForm() = default;

// Check boxes are connected by toggled, which also fires when code changes the state. ClosePanel,
// TogglePanel and DetectTrackAssociation therefore set off the handlers through setChecked, and a
// handler must expect to be entered from within another one.
void TSDIAppForm::ConnectHandlers() {
  const auto on_click = [this](QPushButton* button, void (TSDIAppForm::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
  };
  const auto on_toggle = [this](QCheckBox* box, void (TSDIAppForm::*handler)()) {
    connect(box, &QCheckBox::toggled, this,
            [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
  };
  on_click(Button1, &TSDIAppForm::Button1Click);
  on_click(Button2, &TSDIAppForm::Button2Click);
  on_click(Button3, &TSDIAppForm::Button3Click);
  on_click(Button4, &TSDIAppForm::Button4Click);
  on_click(Button5, &TSDIAppForm::Button5Click);
  on_click(Button6, &TSDIAppForm::Button6Click);
  on_click(Button7, &TSDIAppForm::Button7Click);
  on_toggle(CheckBox1, &TSDIAppForm::CheckBox1Click);
  on_toggle(CheckBox3, &TSDIAppForm::CheckBox3Click);
  on_toggle(CheckBox4, &TSDIAppForm::CheckBox4Click);
  on_toggle(CheckBox5, &TSDIAppForm::CheckBox5Click);
  on_toggle(CheckBox6, &TSDIAppForm::CheckBox6Click);
}

// An end request takes effect only when the handler is over: an error box that it shows after the
// request (a settings file that cannot be written) stays until the user closes it.
void TSDIAppForm::Guarded(const std::function<void()>& handler) {
  RunGuarded(dialogs_, handler);
  if (end_requested_) QCoreApplication::quit();  // before the loop runs this does nothing
}

// Leaves the event loop running: Guarded quits once the current handler has returned. Code outside
// Guarded has to quit by itself, as closeEvent does.
void TSDIAppForm::RequestEnd() {
  end_requested_ = true;
  emit EndRequested();
}

// The font is looked up only now: a run that ends after its automatic conversion never shows the
// window and so needs no font.
void TSDIAppForm::ShowCentred() {
  setFont(WindowFont());
  create();  // the frame's size is known once the platform window exists
  QRect frame = frameGeometry();
  frame.moveCenter(screen()->availableGeometry().center());
  move(frame.topLeft());
  show();
}

void TSDIAppForm::closeEvent(QCloseEvent* event) {
  event->accept();
  RequestEnd();
  QCoreApplication::quit();
}

IniFile& TSDIAppForm::Settings() {
  // Inside a guarded handler this ends in the error box instead of a null access.
  if (!ini_file_) throw std::logic_error("The settings file has not been loaded.");
  return *ini_file_;
}

// CheckBox1 and CheckBox6 exclude each other by disabling the partner, and CheckBox2 needs one of
// them. With the panel closed and CheckBox1 checked, CheckBox6 is disabled while CheckBox1 and
// CheckBox2 are enabled; unchecking CheckBox1 frees CheckBox6 and disables CheckBox2. An open
// panel disables them all.
void TSDIAppForm::BXCKST(bool panel_open) {
  CheckBox3->setEnabled(!panel_open);
  CheckBox6->setEnabled(!panel_open && !CheckBox1->isChecked());
  CheckBox1->setEnabled(!panel_open && !CheckBox6->isChecked());
  CheckBox2->setEnabled(!panel_open && (CheckBox1->isChecked() || CheckBox6->isChecked()));
  for (QWidget* control : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit5, Memo1,
                                                          ComboBox1, TrackBar1, ColorBox1}) {
    control->setEnabled(!panel_open);
  }
}

void TSDIAppForm::GenString() {
  TConversionSettings settings = ReadSettingsFromControls();
  try {
    // Works on the local copy in place, so the fields change only below: both on success, just
    // Edit5 on an error, with Edit2 left as it was.
    DeriveNames(settings, RememberedOutputDirectory(Settings()));
  } catch (...) {
    Edit5->setText(FromAnsi(settings.PlacemarkName));  // the name rule may have run already
    throw;
  }
  Edit5->setText(FromAnsi(settings.PlacemarkName));
  Edit2->setText(FromAnsi(settings.OutputFile));
}

void TSDIAppForm::Button1Click() {
  const auto chosen = dialogs_.OpenFile(
      this, Edit1->text(),
      {QStringLiteral("Track File (*.trk)"), QStringLiteral("Alle Dateien (*.*)")});
  // A cancelled dialog leaves the file and the derived names untouched.
  if (!chosen) return;
  Edit1->setText(*chosen);
  GenString();
}

void TSDIAppForm::Button2Click() {
  const auto chosen =
      dialogs_.SaveFile(this, Edit2->text(), {QStringLiteral("Google Earth File (*.kml)")});
  if (chosen) Edit2->setText(*chosen);
}

void TSDIAppForm::Button3Click() {
  const TConversionSettings settings = ReadSettingsFromControls();
  if (const auto message = CheckConversionFiles(settings)) {
    dialogs_.ShowMessage(FromAnsi(*message));
    return;
  }
  // The order matters. A conversion that throws skips the end request, so the window stays open
  // for another try. Once it has succeeded, the end is requested before storing, so a failure to
  // write the settings is shown but no longer keeps the program running.
  ConvertTrackFile(settings);
  RequestEnd();
  StoreSettings(Settings(), settings);
}

void TSDIAppForm::Button4Click() { RequestEnd(); }

void TSDIAppForm::Button5Click() {
  if (about_box_) about_box_->ShowAbout();
}

// Unchecking the other box re-enters this method for that box. The flag stops the nested call from
// unchecking the first box in turn, which would close the panel just opened. Opening Panel2 while
// Panel1 shows: the nested call hides Panel1 and unlocks the controls, then the outer call locks
// them again.
void TSDIAppForm::TogglePanel(QCheckBox* box, QFrame* panel, QCheckBox* other_box,
                              QFrame* other_panel) {
  panel->setVisible(box->isChecked());
  if (!in_panel_toggle_) {
    TFlagGuard guard(in_panel_toggle_);
    other_panel->hide();
    other_box->setChecked(false);
  }
  // Has to come last, since the nested call has already run BXCKST(false) for the other box.
  BXCKST(box->isChecked());
}

void TSDIAppForm::CheckBox4Click() { TogglePanel(CheckBox4, Panel1, CheckBox5, Panel2); }

void TSDIAppForm::CheckBox5Click() { TogglePanel(CheckBox5, Panel2, CheckBox4, Panel1); }

void TSDIAppForm::ClosePanel(QFrame* panel, QCheckBox* box) {
  panel->hide();
  // Unchecking a checked box runs TogglePanel at once; for a box already unchecked no signal
  // comes, so the panel and the controls are also reset directly here.
  box->setChecked(false);
  BXCKST(false);
}

void TSDIAppForm::Button6Click() { ClosePanel(Panel1, CheckBox4); }

void TSDIAppForm::Button7Click() { ClosePanel(Panel2, CheckBox5); }

void TSDIAppForm::CheckBox1Click() { BXCKST(false); }

void TSDIAppForm::CheckBox6Click() { BXCKST(false); }

void TSDIAppForm::CheckBox3Click() {
  // The flag serves a single toggle; the next one is the user's and changes the association.
  if (IgnoreRegisterClick) {
    IgnoreRegisterClick = false;
    return;
  }
  if (!CheckBox3->isChecked()) {
    RemoveTrackAssociation();
    return;
  }
  RegisterTrackAssociation(executable_path_,
                           [this](const std::string& text, const std::string& caption) {
                             return dialogs_.AskYesNo(FromAnsi(text), FromAnsi(caption));
                           });
}

void TSDIAppForm::DetectTrackAssociation() {
  // An already checked box would emit no toggle, so the flag would stay set and swallow the user's
  // next click.
  if (!TrackAssociationInPlace() || CheckBox3->isChecked()) return;
  // Must precede setChecked, which runs CheckBox3Click before it returns.
  IgnoreRegisterClick = true;
  CheckBox3->setChecked(true);
}

}  // namespace routemill
