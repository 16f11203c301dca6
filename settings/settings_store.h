#pragma once
// Loading and storing the conversion settings in the settings file.
#include <string>

#include "convert/conversion_settings.h"
#include "settings/ini_file.h"

namespace routemill {

// The executable's path with its extension replaced by ".ini" (appended when it has none).
std::string SettingsFilePathFor(const std::string& executable_path);

// Reads every key with its default; transparency is clamped to 0..255 and WidthText follows
// WidthIndex. The caller (the window) puts the values into its controls in the order it needs.
TConversionSettings LoadSettings(const IniFile& ini);

// Writes every key in the fixed order, all in one locked step of the file; stops at the first key
// whose write fails (the error propagates). kmlp is written only when the output's directory
// differs from the input's, else deleted.
void StoreSettings(IniFile& ini, const TConversionSettings& settings);

}  // namespace routemill
