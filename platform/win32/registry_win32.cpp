// HKEY_CLASSES_ROOT as a normal user sees it. Since Vista a user may not write the machine's
// classes (HKEY_LOCAL_MACHINE\Software\Classes), where a new key under HKEY_CLASSES_ROOT would
// go; so every key that is made or deleted from the root is the user's own, under
// HKEY_CURRENT_USER\Software\Classes, the keys HKEY_CLASSES_ROOT shows first. An existing key
// opened from the root is looked up there first and then in HKEY_CLASSES_ROOT itself (not every
// system merges the user's keys into it). Keys opened below a key keep its side, and nothing is
// deleted below a key of the machine's side.
#include <windows.h>

#include <cstring>
#include <map>
#include <utility>

#include "platform/registry_api.h"
#include "platform/registry_tree.h"
#include "platform/win32/wide_text.h"

namespace routemill {
namespace {

constexpr wchar_t kUserClasses[] = L"Software\\Classes";

REGSAM AccessRights(RegistryAccess access) {
  return access == RegistryAccess::kRead
             ? STANDARD_RIGHTS_READ | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS
             : KEY_ALL_ACCESS;
}

bool IsString(DWORD type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// The text of string data in the code page, NULs included; other data as it is.
std::string DataFromSystem(DWORD type, const std::string& bytes) {
  if (!IsString(type)) return bytes;
  std::wstring units(bytes.size() / 2, L'\0');
  std::memcpy(units.data(), bytes.data(), units.size() * 2);
  return Narrow(units);
}

std::string DataForSystem(const RegistryValue& value) {
  if (!IsString(value.type)) return value.data;
  const std::wstring units = Wide(value.data);
  return std::string(reinterpret_cast<const char*>(units.data()), units.size() * 2);
}

class Win32Registry final : public RegistryApi {
 public:
  ~Win32Registry() override {
    for (const auto& [handle, key] : keys_) ::RegCloseKey(key.hkey);
  }

  RegistryHandle OpenKey(RegistryHandle base, const std::string& sub, bool create,
                         RegistryAccess access) override {
    if (!SplitKeyPath(sub)) return kNoKey;  // an empty name on the way
    const std::wstring wide_sub = Wide(sub);
    const REGSAM rights = create ? KEY_ALL_ACCESS : AccessRights(access);
    if (base == kClassesRoot) {
      const std::wstring users_path =
          wide_sub.empty() ? std::wstring(kUserClasses) : kUserClasses + (L"\\" + wide_sub);
      LSTATUS status = ERROR_SUCCESS;
      const RegistryHandle users =
          Open(HKEY_CURRENT_USER, users_path, create, rights, true, status);
      if (users != kNoKey || create || status != ERROR_FILE_NOT_FOUND) return users;
      return Open(HKEY_CLASSES_ROOT, wide_sub, false, rights, false, status);
    }
    const auto key = keys_.find(base);
    if (key == keys_.end()) return kNoKey;
    LSTATUS status = ERROR_SUCCESS;
    return Open(key->second.hkey, wide_sub, create, rights, key->second.users, status);
  }

  void CloseKey(RegistryHandle handle) override {
    const auto key = keys_.find(handle);
    if (key == keys_.end()) return;
    ::RegCloseKey(key->second.hkey);
    keys_.erase(key);
  }

  bool SetDefaultValue(RegistryHandle handle, const RegistryValue& value) override {
    const HKEY hkey = Find(handle);
    if (hkey == nullptr) return false;
    const std::string data = DataForSystem(value);
    return ::RegSetValueExW(hkey, nullptr, 0, value.type,
                            reinterpret_cast<const BYTE*>(data.data()),
                            static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
  }

  std::optional<RegistryValue> QueryDefaultValue(RegistryHandle handle) override {
    const HKEY hkey = Find(handle);
    if (hkey == nullptr) return std::nullopt;
    for (;;) {  // the value may grow between asking its size and reading it
      DWORD type = REG_NONE;
      DWORD size = 0;
      if (::RegQueryValueExW(hkey, nullptr, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
      std::string bytes(size, '\0');
      const LSTATUS status = ::RegQueryValueExW(hkey, nullptr, nullptr, &type,
                                                reinterpret_cast<BYTE*>(bytes.data()), &size);
      if (status == ERROR_MORE_DATA) continue;
      if (status != ERROR_SUCCESS) return std::nullopt;
      bytes.resize(size);
      return RegistryValue{type, DataFromSystem(type, bytes)};
    }
  }

  std::optional<std::vector<std::string>> SubKeyNames(RegistryHandle handle) override {
    const HKEY hkey = Find(handle);
    DWORD count = 0;
    DWORD longest = 0;
    if (hkey == nullptr ||
        ::RegQueryInfoKeyW(hkey, nullptr, nullptr, nullptr, &count, &longest, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
      return std::nullopt;
    }
    std::vector<std::string> names;
    std::wstring name(longest + 1, L'\0');
    for (DWORD index = 0; index < count; ++index) {
      DWORD length = static_cast<DWORD>(name.size());
      if (::RegEnumKeyExW(hkey, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
          ERROR_SUCCESS) {
        break;
      }
      names.push_back(Narrow(std::wstring_view(name.data(), length)));
    }
    return names;
  }

  bool DeleteLeafKey(RegistryHandle base, const std::string& sub) override {
    const auto names = SplitKeyPath(sub);
    if (!names || names->empty()) return false;
    if (base == kClassesRoot) {
      return ::RegDeleteKeyW(HKEY_CURRENT_USER, (kUserClasses + (L"\\" + Wide(sub))).c_str()) ==
             ERROR_SUCCESS;
    }
    const auto key = keys_.find(base);
    if (key == keys_.end() || !key->second.users) return false;
    return ::RegDeleteKeyW(key->second.hkey, Wide(sub).c_str()) == ERROR_SUCCESS;
  }

 private:
  struct OpenedKey {
    HKEY hkey;
    bool users;  // below HKEY_CURRENT_USER\Software\Classes
  };

  // Opens or makes the key; kNoKey with the system's status on failure.
  RegistryHandle Open(HKEY base, const std::wstring& sub, bool create, REGSAM rights, bool users,
                      LSTATUS& status) {
    HKEY hkey = nullptr;
    status = create ? ::RegCreateKeyExW(base, sub.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                        rights, nullptr, &hkey, nullptr)
                    : ::RegOpenKeyExW(base, sub.c_str(), 0, rights, &hkey);
    if (status != ERROR_SUCCESS) return kNoKey;
    const RegistryHandle handle = next_handle_++;
    keys_[handle] = OpenedKey{hkey, users};
    return handle;
  }

  HKEY Find(RegistryHandle handle) const {
    const auto key = keys_.find(handle);
    return key == keys_.end() ? nullptr : key->second.hkey;
  }

  std::map<RegistryHandle, OpenedKey> keys_;
  RegistryHandle next_handle_ = 1;
};

}  // namespace

std::unique_ptr<RegistryApi> OpenClassesRoot() { return std::make_unique<Win32Registry>(); }

}  // namespace routemill
