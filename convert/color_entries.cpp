/*
 * Holds the table of named colours and searches it by value or by name. Both searches return an
 * index into the same array that ColorEntries exposes, so ColorOfArgument can use the result
 * directly. They start after kCustomColorEntry, the entry for a colour outside the list, whose
 * stored value is not a colour to match.
 */
#include "convert/color_entries.h"

#include <array>

#include "platform/system_colors.h"
#include "platform/text_helpers.h"

namespace routemill {
namespace {

// Red is in the low byte: Rgb(0, 128, 0) is 128 * 256 = 32768, and white gives 16777215, the
// largest value.
constexpr std::int32_t Rgb(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return red + 256 * green + 65536 * blue;
}

constexpr std::int32_t System(std::int32_t index) { return kSystemColorBase + index; }

// The order fixes the indexes that both searches return. Names are compared with UTF-8 text, which
// ColorOfArgument makes of its argument first.
constexpr std::array<TColorEntry, 51> kEntries = {{
    {"Individuell...", 0},
    {"Schwarz", Rgb(0, 0, 0)},
    {"Braun", Rgb(128, 0, 0)},
    {"Grün", Rgb(0, 128, 0)},
    {"Olivgrün", Rgb(128, 128, 0)},
    {"Dunkelblau", Rgb(0, 0, 128)},
    {"Purpur", Rgb(128, 0, 128)},
    {"Grünblau", Rgb(0, 128, 128)},
    {"Grau", Rgb(128, 128, 128)},
    {"Silber", Rgb(192, 192, 192)},
    {"Rot", Rgb(255, 0, 0)},
    {"Limone", Rgb(0, 255, 0)},
    {"Gelb", Rgb(255, 255, 0)},
    {"Blau", Rgb(0, 0, 255)},
    {"Fuchsie", Rgb(255, 0, 255)},
    {"Aquamarin", Rgb(0, 255, 255)},
    {"Weiß", Rgb(255, 255, 255)},
    {"Dollargrün", Rgb(192, 220, 192)},
    {"Himmelblau", Rgb(166, 202, 240)},
    {"Creme", Rgb(255, 251, 240)},
    {"Mittelgrau", Rgb(160, 160, 164)},
    {"Aktiver Rahmen", System(10)},
    {"Aktive Titelleiste", System(2)},
    {"Arbeitsbereich", System(12)},
    {"Hintergrund", System(1)},
    {"Schalterfläche", System(15)},
    {"Schalterhervorhebung", System(20)},
    {"Schalterschatten", System(16)},
    {"Schaltertext", System(18)},
    {"Titeltext", System(9)},
    {"Gradient aktiver Titel", System(27)},
    {"Gradient inaktiver Titel", System(28)},
    {"Grauer Text", System(17)},
    {"Hervorgehobener Hintergrund", System(13)},
    {"Hervorgehobener Text", System(14)},
    {"Hell", System(26)},
    {"Inaktiver Rahmen", System(11)},
    {"Inaktiver Titel", System(3)},
    {"Inaktiver Titeltext", System(19)},
    {"Info-Hintergrund", System(24)},
    {"Info-Text", System(23)},
    {"Menühintergrund", System(4)},
    {"Menüleiste", System(30)},
    {"Markiertes Menü", System(29)},
    {"Menütext", System(7)},
    {"Bildlaufleiste", System(0)},
    {"3D Dunkler Schatten", System(21)},
    {"3D Hell", System(22)},
    {"Fensterhintergrund", System(5)},
    {"Fensterrahmen", System(6)},
    {"Fenstertext", System(8)},
}};

}  // namespace

std::span<const TColorEntry> ColorEntries() { return kEntries; }

// The value 0 gives Schwarz, not the first entry, which also holds 0. A value outside the table
// gives kCustomColorEntry.
int ColorEntryOfValue(std::int32_t value) {
  for (int i = kCustomColorEntry + 1; i < static_cast<int>(kEntries.size()); ++i) {
    if (kEntries[i].Value == value) return i;
  }
  return kCustomColorEntry;
}

// Unlike the search by value, an unknown name gives nothing, and so does the name of the custom
// entry.
std::optional<int> ColorEntryOfName(std::string_view name) {
  for (int i = kCustomColorEntry + 1; i < static_cast<int>(kEntries.size()); ++i) {
    if (EqualIgnoringCase(kEntries[i].Name, name)) return i;
  }
  return std::nullopt;
}

}  // namespace routemill
