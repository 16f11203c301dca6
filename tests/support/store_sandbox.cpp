/*
 * Gives a test a registry store of its own and moves REGEDIT4 text in and out of it, with one
 * implementation for each platform. On Windows the constructor redirects two predefined keys, and
 * PutTree and TreeText carry whole trees between text and registry by way of RegistryKeyNode.
 * Elsewhere it redirects three environment variables, and the store is a plain file. Both
 * redirections hold for the whole process until the destructor ends them, so the object has to
 * exist before the tested code looks up its store.
 */
#include "support/store_sandbox.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "platform/registry_reg_file.h"
#include "support/temp_dir.h"

#ifdef _WIN32
#include <windows.h>

#include <random>

#include "platform/codepage.h"
#endif

namespace routemill::testing {
namespace {

std::string RegFileText(std::initializer_list<std::string> lines) {
  std::string text = "REGEDIT4\r\n\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

#ifdef _WIN32

namespace {

constexpr wchar_t kUserClasses[] = L"Software\\Classes";

// For these types the wide registry functions exchange UTF-16, so their data needs converting;
// data of other types passes through as raw bytes.
bool IsString(DWORD type) {
  return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

std::wstring Wide(const std::string& text) {
  const std::u16string units = AnsiToUtf16(text);
  return std::wstring(units.begin(), units.end());
}

std::string Narrow(const wchar_t* text, std::size_t length) {
  return Utf16ToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
}

// Registry data as the store's values hold it: strings in the code page with their NULs.
std::string ValueData(DWORD type, const std::string& bytes) {
  if (!IsString(type)) return bytes;
  // The length counts UTF-16 units, NULs included: "ab" with its NUL is 6 bytes, so 3 units are
  // converted and the NUL stays in the result.
  return Narrow(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
}

// The reverse of ValueData. No NUL is added, because the value's data already carries its own.
std::string SystemData(const RegistryValue& value) {
  if (!IsString(value.type)) return value.data;
  const std::wstring units = Wide(value.data);
  return std::string(reinterpret_cast<const char*>(units.data()), units.size() * 2);
}

void Check(LSTATUS status, const char* what) {
  if (status != ERROR_SUCCESS)
    throw std::runtime_error(std::string(what) + " failed with " + std::to_string(status));
}

// Copies the key's values and then, by recursion, its subkeys into a node. The caller keeps
// ownership of key; the handles opened here for subkeys are closed after each subtree.
RegistryKeyNode ReadTree(HKEY key, const std::string& name) {
  RegistryKeyNode node;
  node.name = name;
  // Room for the longest value name the registry allows, 16383 characters, and its NUL; sub_name
  // below does the same for key names of up to 255.
  wchar_t value_name[16384];
  for (DWORD index = 0;; ++index) {
    DWORD name_length = 16384, type = 0, size = 0;
    // This first call passes no data buffer and so just learns the size of the data; a failure,
    // normally the end of the list, stops the loop.
    if (::RegEnumValueW(key, index, value_name, &name_length, nullptr, &type, nullptr, &size) !=
        ERROR_SUCCESS) {
      break;
    }
    std::string bytes(size, '\0');
    // The call above replaced the capacity by the length of the name, so it has to be set again
    // before the buffer is reused.
    name_length = 16384;
    Check(::RegEnumValueW(key, index, value_name, &name_length, nullptr, &type,
                          reinterpret_cast<BYTE*>(bytes.data()), &size),
          "RegEnumValueW");
    bytes.resize(size);
    RegistryValue value{type, ValueData(type, bytes)};
    // A value without a name is the key's default value.
    if (name_length == 0) {
      node.default_value = value;
    } else {
      node.named_values.emplace_back(Narrow(value_name, name_length), value);
    }
  }
  wchar_t sub_name[256];
  for (DWORD index = 0;; ++index) {
    DWORD length = 256;
    if (::RegEnumKeyExW(key, index, sub_name, &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
      break;
    }
    HKEY sub = nullptr;
    Check(::RegOpenKeyExW(key, sub_name, 0, KEY_READ, &sub), "RegOpenKeyExW");
    const std::string narrow = Narrow(sub_name, length);
    node.SubKey(narrow) = ReadTree(sub, narrow);
    ::RegCloseKey(sub);
  }
  return node;
}

// A null name addresses the key's default value.
void SetValue(HKEY key, const wchar_t* name, const RegistryValue& value) {
  const std::string data = SystemData(value);
  Check(::RegSetValueExW(key, name, 0, value.type, reinterpret_cast<const BYTE*>(data.data()),
                         static_cast<DWORD>(data.size())),
        "RegSetValueExW");
}

// RegCreateKeyExW opens a key that is already there, so this merges the node into what the key
// holds. A caller that wants exactly the node's content has to clear the key first, as PutTree
// does.
void WriteTree(HKEY key, const RegistryKeyNode& node) {
  if (node.default_value) SetValue(key, nullptr, *node.default_value);
  for (const auto& [name, value] : node.named_values) SetValue(key, Wide(name).c_str(), value);
  for (const RegistryKeyNode& sub_node : node.subkeys) {
    HKEY sub = nullptr;
    Check(::RegCreateKeyExW(key, Wide(sub_node.name).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &sub, nullptr),
          "RegCreateKeyExW");
    WriteTree(sub, sub_node);
    ::RegCloseKey(sub);
  }
}

// The keys below base\path as REGEDIT4 text; empty when the key is missing.
std::string TreeText(HKEY base, const wchar_t* path) {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(base, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
  const RegistryKeyNode root = ReadTree(key, "");
  ::RegCloseKey(key);
  return FormatRegFile(root);
}

// Replaces everything below base\path by the keys of the lines.
void PutTree(HKEY base, const wchar_t* path, std::initializer_list<std::string> lines) {
  // Parsing comes before the deletion, so an exception from it leaves the old keys in place.
  const RegistryKeyNode root = ParseRegFile(RegFileText(lines), "sandbox");
  ::RegDeleteTreeW(base, path);
  HKEY key = nullptr;
  // The deletion took the key at path away as well. It is made again even for an empty list of
  // lines, so StoreExists is true afterwards.
  Check(::RegCreateKeyExW(base, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        "RegCreateKeyExW");
  WriteTree(key, root);
  ::RegCloseKey(key);
}

// Makes the missing keys along the path too. The caller closes the returned handle.
HKEY CreateKey(HKEY base, const std::wstring& path) {
  HKEY key = nullptr;
  Check(::RegCreateKeyExW(base, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                          nullptr, &key, nullptr),
        "RegCreateKeyExW");
  return key;
}

}  // namespace

StoreSandbox::StoreSandbox(const std::string&) {
  // The process id keeps test programs running side by side apart, and the random number separates
  // sandboxes within one process.
  std::mt19937 random{std::random_device{}()};
  key_path_ = L"Software\\Routemill test sandboxes\\" + std::to_wstring(::GetCurrentProcessId()) +
              L"-" + std::to_wstring(random());
  // Both keys have to be made before the first override: after it HKEY_CURRENT_USER leads to the
  // User key, and the Machine key would end up below that one.
  const HKEY user = CreateKey(HKEY_CURRENT_USER, key_path_ + L"\\User");
  const HKEY machine = CreateKey(HKEY_CURRENT_USER, key_path_ + L"\\Machine");
  // The system keeps its own reference to an overriding key, so both handles can be closed right
  // after.
  Check(::RegOverridePredefKey(HKEY_CURRENT_USER, user), "RegOverridePredefKey");
  Check(::RegOverridePredefKey(HKEY_CLASSES_ROOT, machine), "RegOverridePredefKey");
  ::RegCloseKey(user);
  ::RegCloseKey(machine);
}

// The overrides have to go first: key_path_ counts from the real HKEY_CURRENT_USER, and with the
// override still in force the deletion would look for it below the User key.
StoreSandbox::~StoreSandbox() {
  ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  ::RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
  ::RegDeleteTreeW(HKEY_CURRENT_USER, key_path_.c_str());
}

std::string StoreSandbox::StoreText() const { return TreeText(HKEY_CURRENT_USER, kUserClasses); }

void StoreSandbox::WriteStore(std::initializer_list<std::string> lines) const {
  PutTree(HKEY_CURRENT_USER, kUserClasses, lines);
}

bool StoreSandbox::StoreExists() const {
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, kUserClasses, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  ::RegCloseKey(key);
  return true;
}

// The result is ignored, so removing a store that is not there does nothing.
void StoreSandbox::RemoveStore() const { ::RegDeleteTreeW(HKEY_CURRENT_USER, kUserClasses); }

std::string StoreSandbox::MachineStoreText() const { return TreeText(HKEY_CLASSES_ROOT, L""); }

void StoreSandbox::WriteMachineStore(std::initializer_list<std::string> lines) const {
  // Nothing is deleted first, unlike in WriteStore, so keys from an earlier call stay and the new
  // ones are added to them.
  const RegistryKeyNode root = ParseRegFile(RegFileText(lines), "sandbox");
  WriteTree(HKEY_CLASSES_ROOT, root);
}

#else

namespace {

// The two arrays run in parallel, and both need kVariables entries: XDG_CONFIG_HOME at index 1
// gets root_ + "/config", which is where the store's methods look.
constexpr const char* kVariableNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
constexpr const char* kBelowRoot[] = {"/home", "/config", "/data"};

}  // namespace

StoreSandbox::StoreSandbox(const std::string& root) : root_(root) {
  for (int i = 0; i < kVariables; ++i) {
    // The old value is copied before setenv, which may invalidate the pointer. was_set_ tells a
    // variable that was empty from one that was not set, so the destructor can restore either.
    if (const char* value = std::getenv(kVariableNames[i])) {
      saved_[i] = value;
      was_set_[i] = true;
    }
    ::setenv(kVariableNames[i], (root_ + kBelowRoot[i]).c_str(), 1);
  }
}

StoreSandbox::~StoreSandbox() {
  for (int i = 0; i < kVariables; ++i) {
    if (was_set_[i]) {
      ::setenv(kVariableNames[i], saved_[i].c_str(), 1);
    } else {
      ::unsetenv(kVariableNames[i]);
    }
  }
}

std::string StoreSandbox::StoreText() const {
  // A missing file and an empty one both give an empty text.
  return ReadFile(root_ + "/config/routemill/hkcr.reg").value_or(std::string());
}

void StoreSandbox::WriteStore(std::initializer_list<std::string> lines) const {
  // WriteFile makes the missing folders, so this also works right after RemoveStore.
  WriteFile(root_ + "/config/routemill/hkcr.reg", RegFileText(lines));
}

bool StoreSandbox::StoreExists() const { return std::filesystem::exists(root_ + "/config"); }

void StoreSandbox::RemoveStore() const { std::filesystem::remove_all(root_ + "/config"); }

#endif

}  // namespace routemill::testing
