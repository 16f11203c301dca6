#include "form/sdi_app_form.h"

#include <exception>
#include <stdexcept>

#include "convert/convert_command.h"
#include "naming/name_derivation.h"
#include "settings/settings_store.h"
#include "shell/association.h"

namespace routemill {

bool IgnoreRegisterClick = false;

namespace {

constexpr TFileFilter kTrackFilters[] = {{"Track File (*.trk)", "*.trk"},
                                         {"Alle Dateien (*.*)", "*.*"}};
constexpr TFileFilter kKmlFilters[] = {{"Google Earth File (*.kml)", "*.kml"}};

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

TSDIAppForm::TSDIAppForm(TUserDialogs& dialogs) : dialogs_(dialogs) {}

TSDIAppForm::~TSDIAppForm() = default;

void TSDIAppForm::Changed(TComponent component) {
  if (events_) events_->ComponentChanged(component);
}

void TSDIAppForm::Guarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    dialogs_.ShowError(error.what());
  } catch (...) {
    dialogs_.ShowError("Unbekannter Fehler");
  }
}

void TSDIAppForm::RequestEnd() {
  end_requested_ = true;
  if (events_) events_->EndRequested();
}

IniFile& TSDIAppForm::Settings() {
  if (!ini_file_) throw std::logic_error("The settings file has not been loaded.");
  return *ini_file_;
}

void TSDIAppForm::BXCKST(bool panel_open) {
  CheckBox3.SetEnabled(!panel_open);
  CheckBox6.SetEnabled(!panel_open && !CheckBox1.Checked());
  CheckBox1.SetEnabled(!panel_open && !CheckBox6.Checked());
  CheckBox2.SetEnabled(!panel_open && (CheckBox1.Checked() || CheckBox6.Checked()));
  for (TControl* control : std::initializer_list<TControl*>{&Edit1, &Edit2, &Edit3, &Edit5, &Memo1,
                                                            &ComboBox1, &TrackBar1, &ColorBox1}) {
    control->SetEnabled(!panel_open);
  }
}

void TSDIAppForm::GenString() {
  TConversionSettings settings = ReadSettings();
  try {
    DeriveNames(settings, RememberedOutputDirectory(Settings()));
  } catch (...) {
    Edit5.SetText(settings.PlacemarkName);  // the name rule may have run already
    throw;
  }
  Edit5.SetText(settings.PlacemarkName);
  Edit2.SetText(settings.OutputFile);
}

void TSDIAppForm::Button1Click() {
  const auto chosen = dialogs_.OpenFile(Edit1.Text(), kTrackFilters);
  if (!chosen) return;
  Edit1.SetText(*chosen);
  GenString();
}

void TSDIAppForm::Button2Click() {
  if (const auto chosen = dialogs_.SaveFile(Edit2.Text(), kKmlFilters)) Edit2.SetText(*chosen);
}

void TSDIAppForm::Button3Click() {
  const TConversionSettings settings = ReadSettings();
  if (const auto message = CheckConversionFiles(settings)) {
    dialogs_.ShowMessage(*message);
    return;
  }
  ConvertTrackFile(settings);
  RequestEnd();
  StoreSettings(Settings(), settings);
}

void TSDIAppForm::Button4Click() { RequestEnd(); }

void TSDIAppForm::Button5Click() {
  if (events_) events_->AboutRequested();
}

void TSDIAppForm::TogglePanel(TCheckBox& box, TPanel& panel, TCheckBox& other_box,
                              TPanel& other_panel) {
  panel.SetVisible(box.Checked());
  if (!in_panel_toggle_) {
    TFlagGuard guard(in_panel_toggle_);
    other_panel.SetVisible(false);
    other_box.SetChecked(false);
  }
  BXCKST(box.Checked());
}

void TSDIAppForm::CheckBox4Click() { TogglePanel(CheckBox4, Panel1, CheckBox5, Panel2); }

void TSDIAppForm::CheckBox5Click() { TogglePanel(CheckBox5, Panel2, CheckBox4, Panel1); }

void TSDIAppForm::ClosePanel(TPanel& panel, TCheckBox& box) {
  panel.SetVisible(false);
  box.SetChecked(false);
  BXCKST(false);
}

void TSDIAppForm::Button6Click() { ClosePanel(Panel1, CheckBox4); }

void TSDIAppForm::Button7Click() { ClosePanel(Panel2, CheckBox5); }

void TSDIAppForm::CheckBox1Click() { BXCKST(false); }

void TSDIAppForm::CheckBox6Click() { BXCKST(false); }

void TSDIAppForm::CheckBox3Click() {
  if (IgnoreRegisterClick) {
    IgnoreRegisterClick = false;
    return;
  }
  if (!CheckBox3.Checked()) {
    RemoveTrackAssociation();
    return;
  }
  RegisterTrackAssociation(executable_path_,
                           [this](const std::string& text, const std::string& caption) {
                             return dialogs_.AskYesNo(text, caption);
                           });
}

void TSDIAppForm::DetectTrackAssociation() {
  if (!TrackAssociationInPlace() || CheckBox3.Checked()) return;
  IgnoreRegisterClick = true;
  CheckBox3.SetChecked(true);
}

}  // namespace routemill
