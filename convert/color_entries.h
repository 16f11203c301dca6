#pragma once
// The entries of the line-colour list: the custom entry first, then the standard, extended and
// system colours with their German names (the window's) and English ones. Values use the Windows layout (red in the low byte; a
// system colour is 0xFF000000 plus its index).
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace routemill {

struct TColorEntry {
  const char* Name;         // UTF-8: shown by the window, never stored or written
  const char* EnglishName;  // for the command line, beside Name
  std::int32_t Value;
};

inline constexpr int kCustomColorEntry = 0;

// All 51 entries; the custom entry's value here is its design value, black.
std::span<const TColorEntry> ColorEntries();

// The first entry after the custom entry holding value, or kCustomColorEntry when none does.
int ColorEntryOfValue(std::int32_t value);

// The entry after the custom entry whose Name or EnglishName is name (UTF-8; ASCII letters in any
// case).
std::optional<int> ColorEntryOfName(std::string_view name);

}  // namespace routemill
