#pragma once
// The settings that the extras' tests convert a track file with.
#include <string>

#include "convert/conversion_settings.h"

namespace routemill::testing {

// Converts input into output: the folder "Tracks", the placemark "RouteXY", a line 3 wide, the
// heights exported, the rest as a fresh TConversionSettings has it. A test changes what it checks.
inline TConversionSettings TrackFileSettings(const std::string& input, const std::string& output) {
  TConversionSettings settings;
  settings.InputFile = input;
  settings.OutputFile = output;
  settings.FolderName = "Tracks";
  settings.PlacemarkName = "RouteXY";
  settings.WidthText = "3";
  settings.ExportHeight = true;
  return settings;
}

}  // namespace routemill::testing
