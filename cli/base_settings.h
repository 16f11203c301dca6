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

// The window program in the converter's folder, whose settings file the converter reads.
std::string WindowProgramPath(const std::string& converter_path);

// Why the file cannot serve as the settings of --settings (it is missing, cannot be read, or is
// no regular file: a pipe, a device); nothing when it can.
std::optional<std::string> SettingsFileProblem(const std::string& path);

// Reads the settings the options name: the window program's settings file (wherever that program
// keeps it), another file, or none (the values of a first start). Nothing is written.
TBaseSettings LoadBaseSettings(const TConverterOptions& options, const std::string& converter_path);

}  // namespace routemill
