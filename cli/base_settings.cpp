/*
 * Gives a run its starting values. Defaults come back without a settings file being opened;
 * otherwise one file supplies both the conversion settings and the remembered output folder, so
 * the two agree.
 */
#include "cli/base_settings.h"

#include "cli/file_paths.h"
#include "platform/path_parts.h"
#include "settings/ini_file.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

namespace routemill {
namespace {

IniFile SettingsFileOf(const TConverterOptions& options, const std::string& converter_path) {
  if (options.Source == TSettingsSource::kOtherFile) return IniFile(options.SettingsFile);
  return SettingsFileFor(WindowProgramPath(converter_path));
}

}  // namespace

std::optional<std::string> SettingsFileProblem(const std::string& path) {
  return RegularFileProblem(path);
}

std::string WindowProgramPath(const std::string& converter_path) {
  // DirectoryPart keeps its final separator, so the name can follow directly:
  // "/opt/bin/routemill-convert" gives "/opt/bin/routemill".
  return std::string(DirectoryPart(converter_path)) + "routemill";
}

TBaseSettings LoadBaseSettings(const TConverterOptions& options,
                               const std::string& converter_path) {
  if (options.Source == TSettingsSource::kDefaults) return {DefaultSettings(), std::nullopt};
  const IniFile ini = SettingsFileOf(options, converter_path);
  return {LoadSettings(ini), RememberedOutputDirectory(ini)};
}

}  // namespace routemill
