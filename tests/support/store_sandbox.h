#pragma once
// The registry store of a test in a throw-away place, and the looks into it that tests need.
// On POSIX the store is a REGEDIT4 file below $XDG_CONFIG_HOME: HOME, XDG_CONFIG_HOME and
// XDG_DATA_HOME point into the given folder while the object lives. On Windows the store is the
// registry: while the object lives, the current user's keys and HKEY_CLASSES_ROOT are two fresh
// keys of a throw-away key, so the user's and the machine's own keys are never touched.
#include <initializer_list>
#include <string>

namespace routemill::testing {

class StoreSandbox {
 public:
  explicit StoreSandbox(const std::string& root);
  StoreSandbox(const StoreSandbox&) = delete;
  StoreSandbox& operator=(const StoreSandbox&) = delete;
  ~StoreSandbox();

  // The keys of the store as REGEDIT4 text with CR LF line ends, the way the POSIX store keeps
  // them; empty when there is no store.
  std::string StoreText() const;
  // Puts a store in place that holds exactly the keys of these REGEDIT4 lines (the header left
  // out).
  void WriteStore(std::initializer_list<std::string> lines) const;
  // Whether anything of the store is there: on POSIX its configuration folder, on Windows the
  // user's classes key.
  bool StoreExists() const;
  void RemoveStore() const;

#ifdef _WIN32
  // HKEY_CLASSES_ROOT, which stands for the machine's classes here: its keys as REGEDIT4 text,
  // and keys put in place there.
  std::string MachineStoreText() const;
  void WriteMachineStore(std::initializer_list<std::string> lines) const;

 private:
  std::wstring key_path_;  // the throw-away key below the real HKEY_CURRENT_USER
#else

 private:
  std::string root_;
  static constexpr int kVariables = 3;  // HOME, XDG_CONFIG_HOME, XDG_DATA_HOME
  std::string saved_[kVariables];
  bool was_set_[kVariables] = {};
#endif
};

}  // namespace routemill::testing
