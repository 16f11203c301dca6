/*
 * Keeps the in-memory registry tree: finding, making and removing subkeys, splitting key paths and
 * freeing deep trees. SubKey holds each list in the order of NameBefore, while lookups go through
 * SameKeyName, and both ignore ASCII letter case. Subkeys lie by value in a vector, so adding or
 * removing one can invalidate pointers and references to its siblings.
 */
#include "platform/registry_tree.h"

#include <algorithm>

#include "platform/text_helpers.h"

namespace routemill {
namespace {

// Ordered as uppercase text, so "_" comes after the letters.
bool NameBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(AsciiUpper(x)) < static_cast<unsigned char>(AsciiUpper(y));
  });
}

}  // namespace

RegistryKeyList::~RegistryKeyList() {
  // Each key taken from the pending list hands its subkeys over before it is freed, so freeing
  // one key never frees more than its own, already emptied, list.
  std::vector<RegistryKeyNode> pending;
  const auto hand_over = [&pending](RegistryKeyList& keys) {
    for (RegistryKeyNode& key : keys) pending.push_back(std::move(key));
    keys.clear();
  };
  // Only the levels below are emptied here; the direct keys are freed afterwards by the vector
  // base, their own lists already empty.
  for (RegistryKeyNode& key : *this) hand_over(key.subkeys);
  while (!pending.empty()) {
    // Moved out before pop_back, because hand_over appends to pending and may reallocate it.
    RegistryKeyNode key = std::move(pending.back());
    pending.pop_back();
    hand_over(key.subkeys);
  }
}

bool SameKeyName(std::string_view a, std::string_view b) { return EqualIgnoringCase(a, b); }

RegistryKeyNode* RegistryKeyNode::FindSubKey(std::string_view sub_name) {
  const auto it = std::ranges::find_if(
      subkeys, [&](const RegistryKeyNode& key) { return SameKeyName(key.name, sub_name); });
  return it == subkeys.end() ? nullptr : &*it;
}

RegistryKeyNode& RegistryKeyNode::SubKey(std::string_view sub_name) {
  if (RegistryKeyNode* existing = FindSubKey(sub_name)) return *existing;
  // The new key goes before the first one that sorts after it: "beta" lands between "Alpha" and
  // "Gamma". With no such key, at is end() and it is appended.
  const auto at = std::ranges::find_if(
      subkeys, [&](const RegistryKeyNode& key) { return NameBefore(sub_name, key.name); });
  return *subkeys.insert(at, RegistryKeyNode{std::string(sub_name), {}, {}, {}, {}, 0});
}

bool RegistryKeyNode::RemoveSubKey(std::string_view sub_name) {
  const auto removed = std::erase_if(
      subkeys, [&](const RegistryKeyNode& key) { return SameKeyName(key.name, sub_name); });
  return removed != 0;
}

std::optional<std::vector<std::string>> SplitKeyPath(std::string_view path) {
  std::vector<std::string> names;
  // An empty path is valid and gives an empty list, unlike the nullopt for an empty name.
  if (path.empty()) return names;
  for (;;) {
    const auto end = path.find('\\');
    const std::string_view name = path.substr(0, end);
    // `a\b` gives "a" and "b"; `a\` leaves an empty rest after the backslash and is refused, as
    // are `\a` and `a\\b`.
    if (name.empty()) return std::nullopt;
    names.emplace_back(name);
    if (end == std::string_view::npos) return names;
    path.remove_prefix(end + 1);
  }
}

}  // namespace routemill
