#include "settings/settings_store.h"

#include <algorithm>
#include <string_view>

#include "platform/path_parts.h"
#include "settings/description_codec.h"

namespace routemill {
namespace {

constexpr const char* kLastFiles = "lastfiles";
constexpr const char* kGoogleEarth = "googleearth";
constexpr const char* kRegExp = "regexp";

void StoreOutputDirectory(IniFile& ini, const TConversionSettings& settings) {
  const std::string_view input_directory = DirectoryPart(settings.InputFile);
  const std::string_view output_directory = DirectoryPart(settings.OutputFile);
  if (input_directory == output_directory) {
    ini.DeleteKey(kLastFiles, "kmlp");
  } else {
    ini.WriteString(kLastFiles, "kmlp", std::string(output_directory));
  }
}

}  // namespace

std::string SettingsFilePathFor(const std::string& executable_path) {
  const std::size_t name_start = DirectoryPart(executable_path).size();
  const std::size_t dot = executable_path.rfind('.');
  const bool has_extension = dot != std::string::npos && dot >= name_start;
  return executable_path.substr(0, has_extension ? dot : executable_path.size()) + ".ini";
}

TConversionSettings LoadSettings(const IniFile& ini) {
  TConversionSettings s;
  s.InputFile = ini.ReadString(kLastFiles, "trk", "");
  s.OutputFile = ini.ReadString(kLastFiles, "kml", "");
  s.FolderName = ini.ReadString(kGoogleEarth, "dirname", "Tracks");
  s.PlacemarkName = ini.ReadString(kGoogleEarth, "polyname", "RouteXY");
  s.NameExpr = ini.ReadString(kRegExp, "polyxpr", kDefaultNameExpr);
  s.NameTemplate = ini.ReadString(kRegExp, "polycon", kDefaultNameTemplate);
  s.FileExpr = ini.ReadString(kRegExp, "filexpr", kDefaultFileExpr);
  s.FileTemplate = ini.ReadString(kRegExp, "filecon", kDefaultFileTemplate);
  s.Description =
      DecodeText(ini.ReadString(kGoogleEarth, "desc", std::string(EncodedDefaultDescription())));
  s.ExportHeight = ini.ReadBool(kGoogleEarth, "eah", false);
  s.SpeedAsHeight = ini.ReadBool(kGoogleEarth, "esih", false);
  s.Extrude = ini.ReadBool(kGoogleEarth, "extrude", true);
  s.LineColor = ini.ReadInteger(kGoogleEarth, "color", 255);
  s.Transparency = std::clamp(ini.ReadInteger(kGoogleEarth, "trans", 0), 0, 255);
  const int width_index = ini.ReadInteger(kGoogleEarth, "width", 2);
  s.WidthText = WidthTextOfIndex(width_index);
  s.WidthIndex = s.WidthText.empty() ? -1 : width_index;  // outside the list: nothing selected
  return s;
}

void StoreSettings(IniFile& ini, const TConversionSettings& settings) {
  ini.BeginUpdate();
  ini.WriteString(kLastFiles, "trk", settings.InputFile);
  ini.WriteString(kLastFiles, "kml", settings.OutputFile);
  StoreOutputDirectory(ini, settings);
  ini.WriteString(kGoogleEarth, "dirname", settings.FolderName);
  ini.WriteString(kGoogleEarth, "polyname", settings.PlacemarkName);
  ini.WriteString(kGoogleEarth, "desc", EncodeText(settings.Description));
  ini.WriteBool(kGoogleEarth, "eah", settings.ExportHeight);
  ini.WriteBool(kGoogleEarth, "esih", settings.SpeedAsHeight);
  ini.WriteBool(kGoogleEarth, "extrude", settings.Extrude);
  ini.WriteInteger(kGoogleEarth, "color", settings.LineColor);
  ini.WriteInteger(kGoogleEarth, "trans", settings.Transparency);
  ini.WriteInteger(kGoogleEarth, "width", settings.WidthIndex);
  ini.WriteString(kRegExp, "polyxpr", settings.NameExpr);
  ini.WriteString(kRegExp, "polycon", settings.NameTemplate);
  ini.WriteString(kRegExp, "filexpr", settings.FileExpr);
  ini.WriteString(kRegExp, "filecon", settings.FileTemplate);
  ini.EndUpdate();
}

}  // namespace routemill
