#include "naming/name_derivation.h"

#include <string_view>

#include "platform/path_parts.h"
#include "platform/regex.h"

namespace routemill {
namespace {

std::string Rewrite(std::string_view name, const std::string& expression, const std::string& tmpl) {
  return TRegExpr(expression).Replace(name, tmpl);
}

// The remembered output directory when one is stored, else the input file's own directory.
std::string OutputDirectory(const std::string& input_file, const IniFile& ini) {
  const std::string input_directory{DirectoryPart(input_file)};
  if (!ini.ValueExists("lastfiles", "kmlp")) return input_directory;
  return ini.ReadString("lastfiles", "kmlp", input_directory);
}

}  // namespace

void DeriveNames(TConversionSettings& settings, const IniFile& ini) {
  const std::string name{NamePart(settings.InputFile)};
  settings.PlacemarkName = Rewrite(name, settings.NameExpr, settings.NameTemplate);
  const std::string output_name = Rewrite(name, settings.FileExpr, settings.FileTemplate);
  // A stored directory carries its own trailing separator; none is added here.
  settings.OutputFile = OutputDirectory(settings.InputFile, ini) + output_name;
}

}  // namespace routemill
