#pragma once
// Loading and storing the conversion settings in the settings file.
#include <optional>
#include <string>

#include "convert/conversion_settings.h"
#include "settings/ini_file.h"

namespace routemill {

// The executable's path with its extension replaced by ".ini" (appended when it has none).
std::string SettingsFilePathFor(const std::string& executable_path);

// The settings file of the program at executable_path (a full path). An installed program
// (IsInstalledProgram, platform/settings_folder.h), whoever runs it, keeps it as routemill.ini in
// the user's settings folder, which the first store makes; a file beside it is never read. A
// portable program (a copy with its face module, a build tree) keeps it beside itself
// (SettingsFilePathFor) when that file exists or the program's folder takes new files, else in
// the user's settings folder too. Every program of Routemill opens its
// settings through this with the window's executable path, so all of them find the same file.
IniFile SettingsFileFor(const std::string& executable_path);

// Reads every key of the record with its default (settings/settings_keys.h); transparency is
// clamped to 0..255 and WidthText follows WidthIndex. The caller (the window) puts the values into
// its controls in the order it needs.
TConversionSettings LoadSettings(const IniFile& ini);

// Writes every key in the fixed order, all in one locked step of the file; stops at the first key
// whose write fails (the error propagates). kmlp is written only when the output's directory
// differs from the input's, else deleted.
void StoreSettings(IniFile& ini, const TConversionSettings& settings);

// The output directory that the last store remembered (lastfiles/kmlp), even when empty; nothing
// when the file holds no such key (letter case not counting).
std::optional<std::string> RememberedOutputDirectory(const IniFile& ini);

}  // namespace routemill
