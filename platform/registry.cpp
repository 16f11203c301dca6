/*
 * Works on registry keys and their default values through a RegistryApi, keeping one current key
 * between calls. BaseOf turns a path into a base handle and a relative path, which the opening,
 * testing and deleting methods hand on to the API. OpenKey has to succeed before a default value
 * can be written; reading without a current key gives an empty text.
 */
#include "platform/registry.h"

#include <cstddef>

#include "platform/codepage.h"
#include "platform/errors.h"

namespace routemill {
namespace {

// The messages name the value; the default value has the empty name.
ERegistryException SetDataFailed() {
  return ERegistryException(Utf8ToAnsi("Fehler beim Setzen der Daten für ''"));
}
ERegistryException InvalidType() {
  return ERegistryException(Utf8ToAnsi("Ungültiger Datentyp für ''"));
}

bool HoldsLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

// owned_api_ is declared before api_ and so is initialised first; swapping the members would bind
// the reference to an object not yet made.
RegistryKeys::RegistryKeys() : owned_api_(OpenClassesRoot()), api_(*owned_api_) {}

// The caller keeps ownership; the API must outlive this object, whose destructor still calls it.
RegistryKeys::RegistryKeys(RegistryApi& api) : api_(api) {}

RegistryKeys::~RegistryKeys() { CloseKey(); }

RegistryHandle RegistryKeys::BaseOf(const std::string& path, std::string& relative) const {
  // "\.abc" gives the root and ".abc", whatever key is current.
  if (!path.empty() && path.front() == '\\') {
    relative = path.substr(1);
    return kClassesRoot;
  }
  relative = path;
  return current_ != kNoKey ? current_ : kClassesRoot;
}

bool RegistryKeys::KeyExists(const std::string& path) {
  std::string relative;
  const RegistryHandle base = BaseOf(path, relative);
  const RegistryHandle key = api_.OpenKey(base, relative, false, RegistryAccess::kRead);
  if (key == kNoKey) return false;
  api_.CloseKey(key);
  return true;
}

bool RegistryKeys::OpenKey(const std::string& path, bool create) {
  std::string relative;
  const RegistryHandle base = BaseOf(path, relative);
  const RegistryHandle key = api_.OpenKey(base, relative, create, RegistryAccess::kAll);
  if (key == kNoKey) return false;
  // Closed only now, because the new key may have been opened relative to the old one.
  CloseKey();
  current_ = key;
  return true;
}

void RegistryKeys::WriteDefaultString(const std::string& value) {
  // A line break cannot be part of a registered value: the stored command would split.
  if (current_ == kNoKey || HoldsLineBreak(value)) throw SetDataFailed();
  std::string data = value;
  // The stored bytes include the final NUL, so "abc" is written as four bytes.
  data.push_back('\0');
  if (!api_.SetDefaultValue(current_, RegistryValue{kRegSz, data})) throw SetDataFailed();
}

std::string RegistryKeys::ReadDefaultString() {
  if (current_ == kNoKey) return {};
  const std::optional<RegistryValue> value = api_.QueryDefaultValue(current_);
  // Tested before the type, so an empty value of a non-string type does not raise.
  if (!value || value->data.empty()) return {};
  if (value->type != kRegSz && value->type != kRegExpandSz) throw InvalidType();
  return value->data.substr(0, value->data.find('\0'));
}

void RegistryKeys::CloseKey() {
  if (current_ == kNoKey) return;
  api_.CloseKey(current_);
  current_ = kNoKey;
}

bool RegistryKeys::DeleteKey(const std::string& path) {
  std::string relative;
  const RegistryHandle base = BaseOf(path, relative);
  return DeleteTree(base, relative);
}

// A key with subkeys cannot be deleted, so its subkeys go first, the last one first.
bool RegistryKeys::DeleteTree(RegistryHandle base, const std::string& sub) {
  const RegistryHandle key = api_.OpenKey(base, sub, false, RegistryAccess::kAll);
  if (key != kNoKey) {
    if (const auto names = api_.SubKeyNames(key)) {
      // The names were fetched beforehand, so deletions do not disturb the loop. Failures below
      // are not checked here: a subkey that remains makes the final DeleteLeafKey fail.
      for (std::size_t i = names->size(); i-- > 0;) DeleteTree(key, (*names)[i]);
    }
    api_.CloseKey(key);
  }
  return api_.DeleteLeafKey(base, sub);
}

}  // namespace routemill
