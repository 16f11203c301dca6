/*
 * Lets the settings tests compare whole records in one expectation, with the expected defaults
 * written out by hand.
 */
#pragma once
// The fields of the settings record for comparing whole records, and the record of a first start.
#include <tuple>

#include "convert/conversion_settings.h"

namespace routemill {

// The tuple holds references, so the record must outlive it; a temporary lasts only to the end of
// the full expression. A field left out here is not compared at all.
inline auto Fields(const TConversionSettings& s) {
  return std::tie(s.InputFile, s.OutputFile, s.FolderName, s.PlacemarkName, s.Description,
                  s.LineColor, s.Transparency, s.WidthIndex, s.WidthText, s.Extrude, s.ExportHeight,
                  s.SpeedAsHeight, s.NameExpr, s.NameTemplate, s.FileExpr, s.FileTemplate);
}

// WidthIndex and WidthText belong together: the text is the index plus one, so 2 goes with "3".
inline TConversionSettings FirstStartSettings() {
  return {
      .InputFile = "",
      .OutputFile = "",
      .FolderName = "Tracks",
      .PlacemarkName = "RouteXY",
      .Description = "Aufgezeichnet mit dem Navigationssystem.\r\nKonvertiert mit Routemill.",
      .LineColor = 255,
      .Transparency = 0,
      .WidthIndex = 2,
      .WidthText = "3",
      .Extrude = true,
      .ExportHeight = false,
      .SpeedAsHeight = false,
      .NameExpr = "^track([0-9]{4})([0-9]{2})([0-9]{2})_([0-9]{1,8})\\.trk",
      .NameTemplate = "$3.$2.$1 $4",
      .FileExpr = "^(.*)\\.trk",
      .FileTemplate = "$1.kml",
  };
}

}  // namespace routemill
