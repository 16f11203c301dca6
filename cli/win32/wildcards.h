#pragma once
// Wildcards in the converter's arguments on Windows, where the shells (cmd.exe, PowerShell)
// pass "*.trk" and "trips\*.TRK" on unexpanded.
#include <string>
#include <string_view>
#include <vector>

namespace routemill {

struct TExpandedArguments {
  std::vector<std::string> Paths;      // the arguments, each pattern replaced by its matches
  std::vector<std::string> Unmatched;  // the patterns that matched nothing
};

// True when the name part (after the last "\" or "/") holds "*" or "?".
bool IsWildcardPattern(std::string_view argument);

// True when the whole name matches the pattern: "*" stands for any characters, "?" for one,
// letter case ignored as the file system ignores it.
bool NameMatchesPattern(std::u16string_view name, std::u16string_view pattern);

// Each pattern gives the files and folders of its folder whose names match, in the order of
// their names (letter case ignored), each as the pattern's folder part as given plus the name;
// other arguments stay as they are.
TExpandedArguments ExpandWildcards(const std::vector<std::string>& arguments);

}  // namespace routemill
