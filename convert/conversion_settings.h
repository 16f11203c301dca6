#pragma once
// The record of everything one conversion needs. Texts are byte strings in the system's ANSI
// code page.
#include <cstdint>
#include <string>

#include "settings/description_codec.h"

namespace routemill {

inline constexpr const char* kDefaultNameExpr =
    "^track([0-9]{4})([0-9]{2})([0-9]{2})_([0-9]{1,8})\\.trk";
inline constexpr const char* kDefaultNameTemplate = "$3.$2.$1 $4";
inline constexpr const char* kDefaultFileExpr = "^(.*)\\.trk";
inline constexpr const char* kDefaultFileTemplate = "$1.kml";

// The third coordinate of every point and the KML altitude mode.
enum class THeightMode { hmAltitude, hmSpeed, hmClamped };

// A colour value with the top byte set refers to a system colour: 0xFF000000 plus its index.
inline constexpr std::int32_t kSystemColorBase = static_cast<std::int32_t>(0xFF000000u);

struct TConversionSettings {
  std::string InputFile;
  std::string OutputFile;
  std::string FolderName = "Tracks";
  std::string PlacemarkName = "RouteXY";
  std::string Description = DefaultDescription();  // lines joined by CR LF
  std::int32_t LineColor = 255;
  int Transparency = 0;  // 0 opaque .. 255 fully transparent
  int WidthIndex = 2;    // -1 when no width item is selected
  std::string WidthText = "3";
  bool Extrude = true;
  bool ExportHeight = false;
  bool SpeedAsHeight = false;
  std::string NameExpr = kDefaultNameExpr;
  std::string NameTemplate = kDefaultNameTemplate;
  std::string FileExpr = kDefaultFileExpr;
  std::string FileTemplate = kDefaultFileTemplate;
};

// ExportHeight wins over SpeedAsHeight.
THeightMode HeightModeOf(const TConversionSettings& settings);

// The width list holds "1" to "9"; any other index selects nothing and shows an empty text.
std::string WidthTextOfIndex(int width_index);

}  // namespace routemill
