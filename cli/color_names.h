#pragma once
// The colour names the converter's --color takes, for its messages and --list-colors.
#include <string>

namespace routemill {

// One line per entry of the colour list: its English name, then the German one, then its colour
// as #RRGGBB ("Red  Rot  #FF0000"), or "system colour" for a colour of the system.
std::string ColorListText();

// The message for a --color text that names no colour: the English names (the German ones and
// --list-colors mentioned).
std::string UnknownColorMessage(const std::string& text);

}  // namespace routemill
