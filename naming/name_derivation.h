#pragma once
// Proposes the placemark name and the output path from the input file's name.
#include <string>

#include "convert/conversion_settings.h"
#include "settings/ini_file.h"

namespace routemill {

// Sets settings.PlacemarkName, then settings.OutputFile, from settings.InputFile and the two
// rules. A failing file rule (ERegExpr) leaves the new PlacemarkName in place and OutputFile
// unchanged. The remembered output directory is lastfiles/kmlp of the settings file.
void DeriveNames(TConversionSettings& settings, const IniFile& ini);

}  // namespace routemill
