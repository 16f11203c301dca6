#pragma once
// An in-memory registry key with its values and subkeys, as the POSIX store keeps it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/registry_api.h"

namespace routemill {

// Key names compare without regard to letter case (ASCII letters).
bool SameKeyName(std::string_view a, std::string_view b);

struct RegistryKeyNode;

// The subkeys of a key. A store file may nest keys arbitrarily deep, so the list frees the keys
// below it one after another instead of each key freeing its own subkeys in turn.
class RegistryKeyList : public std::vector<RegistryKeyNode> {
 public:
  RegistryKeyList() = default;
  RegistryKeyList(const RegistryKeyList&) = default;
  RegistryKeyList(RegistryKeyList&&) noexcept = default;
  RegistryKeyList& operator=(const RegistryKeyList&) = default;
  RegistryKeyList& operator=(RegistryKeyList&&) noexcept = default;
  ~RegistryKeyList();
};

struct RegistryKeyNode {
  std::string name;  // spelled as when the key was made
  std::optional<RegistryValue> default_value;
  std::vector<std::pair<std::string, RegistryValue>> named_values;  // kept as found
  RegistryKeyList subkeys;  // ordered by name without regard to case
  // Lines of the key's part of the store file that the store cannot read (comments, data of an
  // unknown form), verbatim without their line end; they are written back as found. The root
  // also holds the lines outside any key it can read, such as deletion entries.
  std::vector<std::string> kept_lines;
  // The file's line number of the first of them that is no comment; 0 when there is none.
  std::size_t first_unreadable_line = 0;

  RegistryKeyNode* FindSubKey(std::string_view sub_name);
  // The subkey of that name, made when missing.
  RegistryKeyNode& SubKey(std::string_view sub_name);
  bool RemoveSubKey(std::string_view sub_name);
  bool operator==(const RegistryKeyNode&) const = default;
};

// Splits "a\b\c" into its key names; nothing when a name is empty.
std::optional<std::vector<std::string>> SplitKeyPath(std::string_view path);

}  // namespace routemill
