#pragma once
// Private-profile INI files: "[section]" lines and "key=value" lines, read and changed one value
// at a time. Every write reaches the file at once; lines it does not touch stay byte for byte.
// Section and key names match without regard to letter case; the first of duplicates counts.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_text.h"

namespace routemill {

// The value of the key, without surrounding blanks and one pair of enclosing quotes; the whole
// value, however long. nullopt when the file, the section or the key is missing.
std::optional<std::string> ReadProfileString(const std::string& file, std::string_view section,
                                             std::string_view key);

// The key names of the section as spelled in the file, duplicates included; comment lines and
// lines without "=" are no keys.
std::vector<std::string> ReadProfileKeys(const std::string& file, std::string_view section);

// One reading of the file, asked as often as needed: the file is read and indexed once, and
// every answer is the one ReadProfileString or ReadProfileKeys would have given at that moment.
class TProfileReading {
 public:
  explicit TProfileReading(const std::string& file);
  std::optional<std::string> String(std::string_view section, std::string_view key) const;
  std::vector<std::string> Keys(std::string_view section) const;

 private:
  profile_text::TIndex index_;
};

// Replaces the key's value in its line, or adds the key at the end of its section, or the section
// at the end of the file; creates the file when it is missing. False when the file cannot be
// written or a name or the value holds a line break.
bool WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view value);

// Removes the key's line. True when the key is gone afterwards, also when it never was there (a
// missing file then stays missing).
bool DeleteProfileKey(const std::string& file, std::string_view section, std::string_view key);

// One change of a profile file: the key set to value, or its line removed when value is nullopt.
struct TProfileEdit {
  std::string Section;
  std::string Key;
  std::optional<std::string> Value;
};

// Applies the edits in their order in one step: a single locked read-modify-write of the file.
// An edit whose names or value hold a line break is refused, and so are the edits after it; the
// edits before it reach the file. Returns how many edits reached it (0 when the file cannot be
// written). The file is not touched, nor created, when the edits change nothing.
std::size_t WriteProfileEdits(const std::string& file, const std::vector<TProfileEdit>& edits);

// The comparison of section and key names.
bool SameProfileName(std::string_view a, std::string_view b);

}  // namespace routemill
