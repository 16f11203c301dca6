/*
 * Reports that there is no per-user settings folder and no installed program, so SettingsFileFor
 * keeps the settings beside the program.
 */
#include "platform/settings_folder.h"

namespace routemill {

std::optional<std::string> UserSettingsFolder() { return std::nullopt; }

std::optional<std::string> InstalledFaceModulePath(const std::string&) { return std::nullopt; }

std::optional<std::string> FaceModuleBesidePath(const std::string&) { return std::nullopt; }

bool IsInstalledProgram(const std::string&) { return false; }

}  // namespace routemill
