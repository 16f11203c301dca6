#pragma once
// Proposes the placemark name and the output path from the input file's name.
#include <optional>
#include <string>

#include "convert/conversion_settings.h"

namespace routemill {

// Sets settings.PlacemarkName, then settings.OutputFile, from settings.InputFile and the two
// rules. A failing file rule (ERegExpr) leaves the new PlacemarkName in place and OutputFile
// unchanged. The output goes into the remembered output directory when there is one (joined as it
// stands, even when empty), else into the input file's own directory.
void DeriveNames(TConversionSettings& settings,
                 const std::optional<std::string>& remembered_output_directory);

}  // namespace routemill
