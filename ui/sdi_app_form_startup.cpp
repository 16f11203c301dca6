// The start-up sequence: settings, association state, command line, automatic conversion.
#include <QCheckBox>
#include <QLineEdit>

#include "settings/settings_store.h"
#include "ui/ansi_text.h"
#include "ui/command_line.h"
#include "ui/sdi_app_form.h"

namespace routemill {

void TSDIAppForm::FormShow(const TStartupEnvironment& environment) {
  // Stored first, because StartUp derives the path of the settings file from it.
  executable_path_ = environment.ExecutablePath;
  Guarded([this, &environment] { StartUp(environment); });
}

void TSDIAppForm::StartUp(const TStartupEnvironment& environment) {
  ini_file_ = std::make_unique<IniFile>(SettingsFilePathFor(executable_path_));
  WriteSettingsToControls(LoadSettings(*ini_file_));
  DetectTrackAssociation();
  const TCommandLine command_line = ReadCommandLine(environment.Arguments);
  if (!command_line.FileArgument.empty()) {
    // Comes after the settings are loaded, so the argument replaces the saved input file.
    Edit1->setText(FromAnsi(command_line.FileArgument));
    GenString();
  }
  // Runs last, so that the loaded settings and the file argument are in the controls by then.
  if (command_line.Automatic) Button3Click();
}

}  // namespace routemill
