#pragma once
// The settings every conversion of a run starts from.
#include <optional>
#include <string>

#include "cli/converter_options.h"
#include "convert/conversion_settings.h"

namespace routemill {

struct TBaseSettings {
  TConversionSettings Settings;
  // The output folder that the settings file remembers for the naming rules.
  std::optional<std::string> RememberedOutputDirectory;
};

// The settings file of the window program that lies in the converter's folder.
std::string WindowSettingsFilePath(const std::string& converter_path);

// Reads the settings the options name: the window's file, another file, or none (the values of a
// first start). Nothing is written.
TBaseSettings LoadBaseSettings(const TConverterOptions& options, const std::string& converter_path);

}  // namespace routemill
