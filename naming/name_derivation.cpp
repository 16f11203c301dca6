/*
 * Runs the input file's name through two pairs of expression and template, one giving the
 * placemark name and the other the file name that is joined to the output directory.
 */
#include "naming/name_derivation.h"

#include <string_view>

#include "platform/path_parts.h"
#include "platform/regex.h"

namespace routemill {
namespace {

std::string Rewrite(std::string_view name, const std::string& expression, const std::string& tmpl) {
  return TRegExpr(expression).Replace(name, tmpl);
}

}  // namespace

void DeriveNames(TConversionSettings& settings,
                 const std::optional<std::string>& remembered_output_directory) {
  const std::string name{NamePart(settings.InputFile)};
  settings.PlacemarkName = Rewrite(name, settings.NameExpr, settings.NameTemplate);
  // Kept in a local until the directory is known: an expression that raises here does so before
  // OutputFile is touched.
  const std::string output_name = Rewrite(name, settings.FileExpr, settings.FileTemplate);
  // A stored directory carries its own trailing separator; none is added here.
  const std::string directory =
      remembered_output_directory.value_or(std::string(DirectoryPart(settings.InputFile)));
  settings.OutputFile = directory + output_name;
}

}  // namespace routemill
