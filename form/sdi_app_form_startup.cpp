// The start-up sequence, and the settings record read from and loaded into the components.
#include "form/command_line.h"
#include "form/sdi_app_form.h"
#include "settings/settings_store.h"

namespace routemill {

void TSDIAppForm::FormShow(const TStartupEnvironment& environment) {
  executable_path_ = environment.ExecutablePath;
  Guarded([this, &environment] { StartUp(environment); });
}

void TSDIAppForm::StartUp(const TStartupEnvironment& environment) {
  ini_file_ = std::make_unique<IniFile>(SettingsFileFor(executable_path_));
  LoadIntoComponents(LoadSettings(*ini_file_));
  DetectTrackAssociation();
  const TCommandLine command_line = ReadCommandLine(environment.Arguments);
  if (!command_line.FileArgument.empty()) {
    Edit1.SetText(command_line.FileArgument);
    GenString();
  }
  if (command_line.Automatic) Button3Click();
}

namespace {

// The edits and the texts of the settings record they show.
struct TTextField {
  TEdit TSDIAppForm::*Edit;
  std::string TConversionSettings::*Field;
};

constexpr TTextField kTextFields[] = {
    {&TSDIAppForm::Edit1, &TConversionSettings::InputFile},
    {&TSDIAppForm::Edit2, &TConversionSettings::OutputFile},
    {&TSDIAppForm::Edit3, &TConversionSettings::FolderName},
    {&TSDIAppForm::Edit5, &TConversionSettings::PlacemarkName},
    {&TSDIAppForm::Edit4, &TConversionSettings::NameExpr},
    {&TSDIAppForm::Edit6, &TConversionSettings::NameTemplate},
    {&TSDIAppForm::Edit7, &TConversionSettings::FileExpr},
    {&TSDIAppForm::Edit8, &TConversionSettings::FileTemplate},
};

}  // namespace

TConversionSettings TSDIAppForm::ReadSettings() const {
  TConversionSettings settings;
  for (const TTextField& text : kTextFields) settings.*text.Field = (this->*text.Edit).Text();
  settings.Description = Memo1.Text();
  settings.LineColor = ColorBox1.Value();
  settings.Transparency = TrackBar1.Position();
  settings.WidthIndex = ComboBox1.ItemIndex();
  settings.WidthText = ComboBox1.Text();
  settings.Extrude = CheckBox2.Checked();
  settings.ExportHeight = CheckBox1.Checked();
  settings.SpeedAsHeight = CheckBox6.Checked();
  return settings;
}

// In the order of loading: the height boxes run their handlers as they change, the enabling
// rules run once more with no panel open, and only then come colour, transparency and width.
// The width text follows the width index.
void TSDIAppForm::LoadIntoComponents(const TConversionSettings& settings) {
  for (const TTextField& text : kTextFields) (this->*text.Edit).SetText(settings.*text.Field);
  Memo1.SetText(settings.Description);
  CheckBox1.SetChecked(settings.ExportHeight);
  CheckBox6.SetChecked(settings.SpeedAsHeight);
  CheckBox2.SetChecked(settings.Extrude);
  BXCKST(false);
  ColorBox1.SelectValue(settings.LineColor);
  TrackBar1.SetPosition(settings.Transparency);
  ComboBox1.SetItemIndex(settings.WidthIndex);
}

}  // namespace routemill
