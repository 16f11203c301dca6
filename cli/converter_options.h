#pragma once
// What the command line of the converter asks for.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "convert/conversion_settings.h"
#include "extras/output_options.h"

namespace routemill {

// Values given on the command line in place of the stored settings.
struct TSettingsOverrides {
  std::optional<std::string> FolderName;
  std::optional<std::string> PlacemarkName;
  std::optional<std::string> Description;  // lines joined by CR LF
  std::optional<std::int32_t> LineColor;
  std::optional<int> Transparency;
  std::optional<std::string> WidthText;
  std::optional<THeightMode> Height;
  bool NoExtrude = false;
};

// Where the settings come from.
enum class TSettingsSource {
  kWindowFile,  // the settings file of the window program beside the converter
  kOtherFile,   // a settings file named on the command line
  kDefaults,    // the values of a first start
};

struct TConverterOptions {
  std::vector<std::string> Inputs;  // tracks and folders, as given
  bool Recursive = false;
  std::optional<std::string> Output;  // a file (one track only) or a folder
  TSettingsSource Source = TSettingsSource::kWindowFile;
  std::string SettingsFile;  // with kOtherFile
  TSettingsOverrides Overrides;
  TOutputOptions Extras;
  bool NoClobber = false;
  bool Quiet = false;
  bool Verbose = false;
  bool Merge = false;    // one document of all the tracks into the file Output names
  bool Summary = false;  // the figures of each track as CSV on stdout, instead of Verbose's lines
  unsigned Jobs = 1;
};

// The outcome of reading the command line: options to run with, or a text to print and the exit
// status to end with at once (help and version: 0; a usage error: 2).
struct TParsedCommandLine {
  std::optional<TConverterOptions> Options;
  int ExitStatus = 0;
  std::string Out;  // for stdout
  std::string Err;  // for stderr
};

inline constexpr int kExitConverted = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitUsage = 2;

// Reads the arguments after the program's name. default_jobs is the number of parallel
// conversions when --jobs is not given.
TParsedCommandLine ParseConverterArguments(const std::vector<std::string>& arguments,
                                           unsigned default_jobs);

}  // namespace routemill
