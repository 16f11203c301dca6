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
  ini_file_ = std::make_unique<IniFile>(SettingsFilePathFor(executable_path_));
  LoadIntoComponents(LoadSettings(*ini_file_));
  DetectTrackAssociation();
  const TCommandLine command_line = ReadCommandLine(environment.Arguments);
  if (!command_line.FileArgument.empty()) {
    Edit1.SetText(command_line.FileArgument);
    GenString();
  }
  if (command_line.Automatic) Button3Click();
}

TConversionSettings TSDIAppForm::ReadSettings() const {
  TConversionSettings settings;
  settings.InputFile = Edit1.Text();
  settings.OutputFile = Edit2.Text();
  settings.FolderName = Edit3.Text();
  settings.PlacemarkName = Edit5.Text();
  settings.Description = Memo1.Text();
  settings.LineColor = ColorBox1.Value();
  settings.Transparency = TrackBar1.Position();
  settings.WidthIndex = ComboBox1.ItemIndex();
  settings.WidthText = ComboBox1.Text();
  settings.Extrude = CheckBox2.Checked();
  settings.ExportHeight = CheckBox1.Checked();
  settings.SpeedAsHeight = CheckBox6.Checked();
  settings.NameExpr = Edit4.Text();
  settings.NameTemplate = Edit6.Text();
  settings.FileExpr = Edit7.Text();
  settings.FileTemplate = Edit8.Text();
  return settings;
}

// In the order of loading: the height boxes run their handlers as they change, the enabling
// rules run once more with no panel open, and only then come colour, transparency and width.
void TSDIAppForm::LoadIntoComponents(const TConversionSettings& settings) {
  Edit1.SetText(settings.InputFile);
  Edit2.SetText(settings.OutputFile);
  Edit3.SetText(settings.FolderName);
  Edit5.SetText(settings.PlacemarkName);
  Edit4.SetText(settings.NameExpr);
  Edit6.SetText(settings.NameTemplate);
  Edit7.SetText(settings.FileExpr);
  Edit8.SetText(settings.FileTemplate);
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
