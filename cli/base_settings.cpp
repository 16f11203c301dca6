#include "cli/base_settings.h"

#include "platform/path_parts.h"
#include "settings/ini_file.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

namespace routemill {

std::string WindowSettingsFilePath(const std::string& converter_path) {
  const std::string window_program = std::string(DirectoryPart(converter_path)) + "routemill";
  return SettingsFilePathFor(window_program);
}

TBaseSettings LoadBaseSettings(const TConverterOptions& options,
                               const std::string& converter_path) {
  if (options.Source == TSettingsSource::kDefaults) return {DefaultSettings(), std::nullopt};
  const IniFile ini(options.Source == TSettingsSource::kOtherFile
                        ? options.SettingsFile
                        : WindowSettingsFilePath(converter_path));
  return {LoadSettings(ini), RememberedOutputDirectory(ini)};
}

}  // namespace routemill
