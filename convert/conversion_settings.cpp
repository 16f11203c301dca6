/*
 * Turns the height options into one mode and maps width list indices to their texts and back.
 */
#include "convert/conversion_settings.h"

namespace routemill {

THeightMode HeightModeOf(const TConversionSettings& settings) {
  if (settings.ExportHeight) return THeightMode::hmAltitude;
  if (settings.SpeedAsHeight) return THeightMode::hmSpeed;
  return THeightMode::hmClamped;
}

std::string WidthTextOfIndex(int width_index) {
  if (width_index < 0 || width_index > 8) return {};
  return std::to_string(width_index + 1);
}

int WidthIndexOfText(const std::string& width_text) {
  // Index 9 has no text and so ends the search; an empty width_text therefore gives -1 as well.
  for (int index = 0;; ++index) {
    const std::string text = WidthTextOfIndex(index);
    if (text.empty()) return -1;
    if (text == width_text) return index;
  }
}

}  // namespace routemill
