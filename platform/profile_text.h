#pragma once
// The text of a private-profile INI file, read and edited in memory. Used by the file layer of
// systems that have no profile functions of their own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace routemill::profile_text {

// nullopt when the section or the key is missing.
std::optional<std::string> FindValue(std::string_view text, std::string_view section,
                                     std::string_view key);

std::vector<std::string> ListKeys(std::string_view text, std::string_view section);

// The text with the key set to value; every other line stays byte for byte.
std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

// The text without the key's line; nullopt when there is no such key.
std::optional<std::string> WithoutKey(std::string_view text, std::string_view section,
                                      std::string_view key);

bool SameName(std::string_view a, std::string_view b);

}  // namespace routemill::profile_text
