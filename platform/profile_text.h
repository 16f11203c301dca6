#pragma once
// The text of a private-profile INI file, read and edited in memory. Used by the file layer of
// systems that have no profile functions of their own.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace routemill::profile_text {

// The values of a text found in one pass: the first section of each name with its keys (the
// first of a key's duplicates counts for its value). Asking it costs no new pass over the text.
class TIndex {
 public:
  explicit TIndex(std::string_view text);
  // The key's value; nullopt when the section or the key is missing.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // The section's key names as spelled, duplicates included.
  std::vector<std::string> Keys(std::string_view section) const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;  // name and value, in file order
  };
  const Section* Find(std::string_view section) const;

  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> by_name_;  // upper-case name to its section
};

// The text with the key set to value; every other line stays byte for byte.
std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

// The text without the key's line; nullopt when there is no such key.
std::optional<std::string> WithoutKey(std::string_view text, std::string_view section,
                                      std::string_view key);

bool SameName(std::string_view a, std::string_view b);

}  // namespace routemill::profile_text
