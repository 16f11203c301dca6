#pragma once
// The record of everything one conversion needs. Texts are byte strings in the system's ANSI
// code page.
#include <cstdint>
#include <string>

namespace routemill {

// The third coordinate of every point and the KML altitude mode.
enum class THeightMode { hmAltitude, hmSpeed, hmClamped };

// A record made without values is empty: no texts, no width selected, every option off. The
// values of a first start are the defaults of the settings file.
struct TConversionSettings {
  std::string InputFile;
  std::string OutputFile;
  std::string FolderName;
  std::string PlacemarkName;
  std::string Description;     // lines joined by CR LF
  std::int32_t LineColor = 0;  // red in the low byte; a system colour has the top byte set
  int Transparency = 0;        // 0 opaque .. 255 fully transparent
  int WidthIndex = -1;         // -1 when no width item is selected
  std::string WidthText;
  bool Extrude = false;
  bool ExportHeight = false;
  bool SpeedAsHeight = false;
  std::string NameExpr;
  std::string NameTemplate;
  std::string FileExpr;
  std::string FileTemplate;
};

// ExportHeight wins over SpeedAsHeight.
THeightMode HeightModeOf(const TConversionSettings& settings);

// The width list holds "1" to "9"; any other index selects nothing and shows an empty text.
std::string WidthTextOfIndex(int width_index);
// The width item whose text is width_text, or -1 when none is.
int WidthIndexOfText(const std::string& width_text);

}  // namespace routemill
