/*
 * Keeps the fixed table of line colours and finds entries in it by value or by name. An entry is
 * known by its position in the table, which is what both searches return. They run from the front
 * and skip the custom entry, so that it is never found as a match; the value search uses it as its
 * answer for an unlisted colour, while the name search returns nothing.
 */
#include "convert/color_entries.h"

#include <array>

#include "platform/system_colors.h"
#include "platform/text_helpers.h"

namespace routemill {
namespace {

// Builds the value with red in the low byte: Rgb(166, 202, 240) is 166 + 51712 + 15728640 =
// 15780518, or 0xF0CAA6.
constexpr std::int32_t Rgb(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return red + 256 * green + 65536 * blue;
}

// The set top byte makes these values negative as signed numbers, so none can equal an Rgb value,
// which lies between 0 and 0xFFFFFF.
constexpr std::int32_t System(std::int32_t index) { return kSystemColorBase + index; }

// The order matters: kCustomColorEntry is 0, so the custom entry must stay first, and moving
// another entry changes the index the searches give for it. The array size has to follow the
// number of rows, since a size too large would leave entries with null names at the end.
constexpr std::array<TColorEntry, 51> kEntries = {{
    {"Individuell...", "Custom...", 0},
    {"Schwarz", "Black", Rgb(0, 0, 0)},
    {"Braun", "Brown", Rgb(128, 0, 0)},
    {"Grün", "Green", Rgb(0, 128, 0)},
    {"Olivgrün", "Olive green", Rgb(128, 128, 0)},
    {"Dunkelblau", "Dark blue", Rgb(0, 0, 128)},
    {"Purpur", "Purple", Rgb(128, 0, 128)},
    {"Grünblau", "Teal", Rgb(0, 128, 128)},
    {"Grau", "Gray", Rgb(128, 128, 128)},
    {"Silber", "Silver", Rgb(192, 192, 192)},
    {"Rot", "Red", Rgb(255, 0, 0)},
    {"Limone", "Lime", Rgb(0, 255, 0)},
    {"Gelb", "Yellow", Rgb(255, 255, 0)},
    {"Blau", "Blue", Rgb(0, 0, 255)},
    {"Fuchsie", "Fuchsia", Rgb(255, 0, 255)},
    {"Aquamarin", "Aqua", Rgb(0, 255, 255)},
    {"Weiß", "White", Rgb(255, 255, 255)},
    {"Dollargrün", "Money green", Rgb(192, 220, 192)},
    {"Himmelblau", "Sky blue", Rgb(166, 202, 240)},
    {"Creme", "Cream", Rgb(255, 251, 240)},
    {"Mittelgrau", "Medium gray", Rgb(160, 160, 164)},
    {"Aktiver Rahmen", "Active border", System(10)},
    {"Aktive Titelleiste", "Active caption", System(2)},
    {"Arbeitsbereich", "App workspace", System(12)},
    {"Hintergrund", "Desktop", System(1)},
    {"Schalterfläche", "Button face", System(15)},
    {"Schalterhervorhebung", "Button highlight", System(20)},
    {"Schalterschatten", "Button shadow", System(16)},
    {"Schaltertext", "Button text", System(18)},
    {"Titeltext", "Caption text", System(9)},
    {"Gradient aktiver Titel", "Gradient active caption", System(27)},
    {"Gradient inaktiver Titel", "Gradient inactive caption", System(28)},
    {"Grauer Text", "Gray text", System(17)},
    {"Hervorgehobener Hintergrund", "Highlight", System(13)},
    {"Hervorgehobener Text", "Highlight text", System(14)},
    {"Hell", "Hot light", System(26)},
    {"Inaktiver Rahmen", "Inactive border", System(11)},
    {"Inaktiver Titel", "Inactive caption", System(3)},
    {"Inaktiver Titeltext", "Inactive caption text", System(19)},
    {"Info-Hintergrund", "Info background", System(24)},
    {"Info-Text", "Info text", System(23)},
    {"Menühintergrund", "Menu", System(4)},
    {"Menüleiste", "Menu bar", System(30)},
    {"Markiertes Menü", "Menu highlight", System(29)},
    {"Menütext", "Menu text", System(7)},
    {"Bildlaufleiste", "Scroll bar", System(0)},
    {"3D Dunkler Schatten", "3D dark shadow", System(21)},
    {"3D Hell", "3D light", System(22)},
    {"Fensterhintergrund", "Window", System(5)},
    {"Fensterrahmen", "Window frame", System(6)},
    {"Fenstertext", "Window text", System(8)},
}};

}  // namespace

std::span<const TColorEntry> ColorEntries() { return kEntries; }

// Black shows why the search starts at 1: the custom entry also holds 0, yet value 0 gives entry
// 1, "Schwarz". A colour outside the table, such as Rgb(1, 2, 3), gives 0.
int ColorEntryOfValue(std::int32_t value) {
  for (int i = kCustomColorEntry + 1; i < static_cast<int>(kEntries.size()); ++i) {
    if (kEntries[i].Value == value) return i;
  }
  return kCustomColorEntry;
}

// Both languages are compared within one entry before the next is tried. The custom entry's own
// names give no result here.
std::optional<int> ColorEntryOfName(std::string_view name) {
  for (int i = kCustomColorEntry + 1; i < static_cast<int>(kEntries.size()); ++i) {
    if (EqualIgnoringCase(kEntries[i].Name, name) || EqualIgnoringCase(kEntries[i].EnglishName, name))
      return i;
  }
  return std::nullopt;
}

}  // namespace routemill
