#include "cli/color_names.h"

#include <cstdio>
#include <cwchar>

#include "convert/color_entries.h"
#include "platform/codepage.h"
#include "platform/system_colors.h"

namespace routemill {
namespace {

std::string ColorText(std::int32_t value) {
  if (static_cast<std::uint32_t>(value) >= static_cast<std::uint32_t>(kSystemColorBase))
    return "system colour";
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF,
                (value >> 16) & 0xFF);
  return text;
}

// The number of characters of text in the locale's character set (a byte that starts none counts
// as one), so that columns line up whatever the names' letters.
std::size_t CharacterCount(const std::string& text) {
  std::mbstate_t state{};
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    const std::size_t length = std::mbrtowc(nullptr, text.data() + at, text.size() - at, &state);
    if (length == 0 || length > text.size() - at) {
      state = {};
      ++at;
    } else {
      at += length;
    }
  }
  return count;
}

std::string Padded(std::string text, std::size_t width) {
  const std::size_t count = CharacterCount(text);
  if (count < width) text.append(width - count, ' ');
  return text;
}

}  // namespace

std::string ColorListText() {
  std::string list;
  for (const TColorEntry& entry : ColorEntries().subspan(kCustomColorEntry + 1)) {
    // The German names in the user's character set, as the arguments are.
    list += Padded(entry.EnglishName, 26) + Padded(Utf8ToAnsi(entry.Name), 30) +
            ColorText(entry.Value) + "\n";
  }
  return list;
}

std::string UnknownColorMessage(const std::string& text) {
  std::string names;
  for (const TColorEntry& entry : ColorEntries().subspan(kCustomColorEntry + 1)) {
    names += (names.empty() ? "" : ", ") + std::string(entry.EnglishName);
  }
  return "'" + text + "' is no colour: give #RRGGBB, a colour number, or a name: " + names +
         " (or the German name; --list-colors shows them all)";
}

}  // namespace routemill
