/*
 * Expands arguments whose last part holds "*" or "?" into the matching names of one folder.
 * ExpandWildcards splits the argument at NameStart, MatchingNames lists the folder and filters it
 * through NameMatchesPattern, and the folder part is put back in front as it was given. Wildcards
 * in the folder part do not make an argument a pattern.
 */
#include "cli/win32/wildcards.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/long_path.h"
#include "platform/win32/wide_text.h"

namespace routemill {
namespace {

// Gives the index where the name part begins: 6 for "trips\*.TRK", 2 for "C:*.trk", 0 for "*.trk".
std::size_t NameStart(std::string_view argument) {
  const std::size_t separator = argument.find_last_of("\\/");
  if (separator != std::string_view::npos) return separator + 1;
  // "C:*.trk": the current folder of drive C:
  return argument.size() >= 2 && argument[1] == ':' ? 2 : 0;
}

std::u16string Upper(std::u16string_view text) {
  std::u16string upper(text);
  if (!upper.empty()) {
    ::CharUpperBuffW(reinterpret_cast<wchar_t*>(upper.data()), static_cast<DWORD>(upper.size()));
  }
  return upper;
}

// Compares exactly, so the caller levels letter case first. Only the last "*" is remembered: on a
// mismatch it takes one more character and matching resumes after it. For "abab" and "*ab", the
// first "ab" uses up the pattern with n at 2, so resume moves to 1, fails on "b", moves to 2, and
// the second "ab" ends both.
bool Matches(std::u16string_view name, std::u16string_view pattern) {
  std::size_t n = 0, p = 0;
  std::size_t star = std::u16string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      star = p++;
      resume = n;
    } else if (star != std::u16string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

bool NameBefore(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_LESS_THAN;
}

// The names in the folder that match the pattern, sorted.
std::vector<std::wstring> MatchingNames(const std::string& folder, std::u16string_view pattern) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  // Lists everything and leaves the matching to NameMatchesPattern, as the system's own search
  // also tries short 8.3 names and could let "*.trk" find a longer extension.
  const std::wstring everything = WidePath(folder.empty() ? std::string(".\\*") : folder + "*");
  const HANDLE search = ::FindFirstFileExW(everything.c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
  // A folder that cannot be listed looks like one without matches, so its pattern ends up in
  // Unmatched.
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    // wchar_t has 16 bits on Windows, so the same units can be viewed as char16_t.
    const std::u16string_view name16(reinterpret_cast<const char16_t*>(name.data()), name.size());
    if (name != L"." && name != L".." && NameMatchesPattern(name16, pattern)) names.push_back(name);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  std::ranges::sort(names, NameBefore);
  return names;
}

}  // namespace

bool IsWildcardPattern(std::string_view argument) {
  return argument.find_first_of("*?", NameStart(argument)) != std::string_view::npos;
}

bool NameMatchesPattern(std::u16string_view name, std::u16string_view pattern) {
  return Matches(Upper(name), Upper(pattern));
}

TExpandedArguments ExpandWildcards(const std::vector<std::string>& arguments) {
  TExpandedArguments expanded;
  for (const std::string& argument : arguments) {
    if (!IsWildcardPattern(argument)) {
      expanded.Paths.push_back(argument);
      continue;
    }
    const std::size_t start = NameStart(argument);
    const std::string folder = argument.substr(0, start);
    const std::wstring pattern = Wide(argument.substr(start));
    const std::vector<std::wstring> names = MatchingNames(
        folder, std::u16string_view(reinterpret_cast<const char16_t*>(pattern.data()),
                                    pattern.size()));
    if (names.empty()) expanded.Unmatched.push_back(argument);
    for (const std::wstring& name : names) expanded.Paths.push_back(folder + Narrow(name));
  }
  return expanded;
}

}  // namespace routemill
