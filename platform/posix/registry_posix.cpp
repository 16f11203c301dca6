// HKEY_CLASSES_ROOT kept in a REGEDIT4 file, $XDG_CONFIG_HOME/routemill/hkcr.reg. Every call
// reads the file again and every change replaces it at once, so several running programs see
// each other's changes. Lines the store cannot read are kept as they are; a file without the
// REGEDIT4 header is reported, never overwritten.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/registry_api.h"
#include "platform/registry_reg_file.h"
#include "platform/registry_tree.h"
#include "platform/xdg_dirs.h"

namespace routemill {
namespace {

// A key name that the file cannot hold on its key line.
bool StorableName(const std::string& name) {
  return name.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

class RegFileRegistry final : public RegistryApi {
 public:
  RegFileRegistry() : directory_(ProgramConfigFolder()), file_(directory_ + "/hkcr.reg") {}

  // Full access means that the key can be changed: a store that cannot be written opens no key
  // for it.
  RegistryHandle OpenKey(RegistryHandle base, const std::string& sub, bool create,
                         RegistryAccess access) override {
    RegistryKeyNode root = Load();
    if (access == RegistryAccess::kAll && !Writable()) return kNoKey;
    RegistryKeyNode* key = Find(root, base);
    const auto names = SplitKeyPath(sub);
    if (key == nullptr || !names) return kNoKey;
    std::vector<std::string> path = handles_.at(base);
    bool changed = false;
    for (const std::string& name : *names) {
      RegistryKeyNode* next = key->FindSubKey(name);
      if (next == nullptr) {
        if (!create || !StorableName(name)) return kNoKey;
        next = &key->SubKey(name);
        changed = true;
      }
      path.push_back(next->name);
      key = next;
    }
    if (changed && !Save(root)) return kNoKey;
    handles_[next_handle_] = std::move(path);
    return next_handle_++;
  }

  void CloseKey(RegistryHandle key) override {
    if (key != kClassesRoot) handles_.erase(key);
  }

  bool SetDefaultValue(RegistryHandle handle, const RegistryValue& value) override {
    RegistryKeyNode root = Load();
    RegistryKeyNode* key = Find(root, handle);
    if (key == nullptr) return false;
    key->default_value = value;
    return Save(root);
  }

  // A key with a line of data the file cannot read raises that line's error: its default value
  // may be the one that line holds.
  std::optional<RegistryValue> QueryDefaultValue(RegistryHandle handle) override {
    RegistryKeyNode root = Load();
    const RegistryKeyNode* key = Find(root, handle);
    if (key == nullptr) return std::nullopt;
    if (key->first_unreadable_line != 0) throw RegFileLineError(file_, key->first_unreadable_line);
    return key->default_value;
  }

  std::optional<std::vector<std::string>> SubKeyNames(RegistryHandle handle) override {
    RegistryKeyNode root = Load();
    const RegistryKeyNode* key = Find(root, handle);
    if (key == nullptr) return std::nullopt;
    std::vector<std::string> names;
    for (const RegistryKeyNode& sub : key->subkeys) names.push_back(sub.name);
    return names;
  }

  bool DeleteLeafKey(RegistryHandle base, const std::string& sub) override {
    RegistryKeyNode root = Load();
    RegistryKeyNode* parent = Find(root, base);
    auto names = SplitKeyPath(sub);
    if (parent == nullptr || !names || names->empty()) return false;
    const std::string leaf = names->back();
    names->pop_back();
    for (const std::string& name : *names) {
      parent = parent->FindSubKey(name);
      if (parent == nullptr) return false;
    }
    const RegistryKeyNode* key = parent->FindSubKey(leaf);
    if (key == nullptr || !key->subkeys.empty()) return false;
    parent->RemoveSubKey(leaf);
    return Save(root);
  }

 private:
  RegistryKeyNode Load() const {
    struct stat info {};
    if (::stat(file_.c_str(), &info) != 0 && errno == ENOENT) return {};
    try {
      return ParseRegFile(ReadWholeFile(file_), file_);
    } catch (const EFOpenError& error) {
      throw ERegistryException(error.what());
    }
  }

  // Whether the store can be replaced: the file, when it is there, and its folder can be written,
  // or the nearest folder above that is there, in which the missing ones are made.
  bool Writable() const {
    if (::access(file_.c_str(), F_OK) == 0 && ::access(file_.c_str(), W_OK) != 0) return false;
    std::string folder = directory_;
    for (;;) {
      struct stat info {};
      if (::stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) && ::access(folder.c_str(), W_OK | X_OK) == 0;
      const auto slash = folder.find_last_of('/');
      if (errno != ENOENT || slash == std::string::npos) return false;
      folder.erase(slash == 0 ? 1 : slash);
    }
  }

  bool Save(const RegistryKeyNode& root) const {
    try {
      MakeDirectories(directory_);
      WriteFileAtomically(file_, FormatRegFile(root));
    } catch (const EFileError&) {
      return false;  // the registry's calls answer with a status, as the system's do
    }
    return true;
  }

  // The key a handle stands for; nothing when it is not open or was deleted meanwhile.
  RegistryKeyNode* Find(RegistryKeyNode& root, RegistryHandle handle) const {
    const auto open = handles_.find(handle);
    if (open == handles_.end()) return nullptr;
    RegistryKeyNode* key = &root;
    for (const std::string& name : open->second) {
      key = key->FindSubKey(name);
      if (key == nullptr) return nullptr;
    }
    return key;
  }

  std::string directory_;
  std::string file_;
  std::map<RegistryHandle, std::vector<std::string>> handles_{{kClassesRoot, {}}};
  RegistryHandle next_handle_ = 1;
};

}  // namespace

std::unique_ptr<RegistryApi> OpenClassesRoot() { return std::make_unique<RegFileRegistry>(); }

}  // namespace routemill
