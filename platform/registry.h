#pragma once
// Keys and default values under HKEY_CLASSES_ROOT, one open ("current") key at a time.
//
// A path starting with "\" is taken from the root; any other path from the current key, or from
// the root when none is open. A successful open makes the opened key current and closes the one
// before; a failed open leaves the current key as it was.
#include <memory>
#include <string>

#include "platform/registry_api.h"

namespace routemill {

class RegistryKeys {
 public:
  RegistryKeys();  // the system's HKEY_CLASSES_ROOT
  explicit RegistryKeys(RegistryApi& api);
  RegistryKeys(const RegistryKeys&) = delete;
  RegistryKeys& operator=(const RegistryKeys&) = delete;
  ~RegistryKeys();  // closes the current key

  // True when the key can be opened for reading; the current key does not change.
  bool KeyExists(const std::string& path);
  // Opens the key, with create also making it and any missing key above it.
  bool OpenKey(const std::string& path, bool create);
  // Sets the current key's default value (REG_SZ). Raises ERegistryException on failure, also
  // when no key is open or the text holds a line break.
  void WriteDefaultString(const std::string& value);
  // The current key's default value up to its first NUL; empty when no key is open, there is no
  // default value or it is empty. Raises ERegistryException for a value that is not a string.
  std::string ReadDefaultString();
  void CloseKey();
  // Deletes the key with everything below it, depth first and the last subkey first. True when
  // the key itself was deleted; nothing is raised for a key that cannot be deleted.
  bool DeleteKey(const std::string& path);

 private:
  RegistryHandle BaseOf(const std::string& path, std::string& relative) const;
  bool DeleteTree(RegistryHandle base, const std::string& sub);

  std::unique_ptr<RegistryApi> owned_api_;
  RegistryApi& api_;
  RegistryHandle current_ = kNoKey;
};

}  // namespace routemill
