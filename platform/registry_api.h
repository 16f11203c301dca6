#pragma once
// The handle-level registry calls below RegistryKeys. The POSIX build keeps HKEY_CLASSES_ROOT in
// a .reg file of its own; a Windows build maps them onto the Reg* functions.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace routemill {

using RegistryHandle = std::uintptr_t;
inline constexpr RegistryHandle kNoKey = 0;
inline constexpr RegistryHandle kClassesRoot = 0x80000000;

// What a key is opened for: the existence test reads, everything else needs full access.
enum class RegistryAccess { kRead, kAll };

// Value types, numbered as the registry numbers them.
inline constexpr std::uint32_t kRegNone = 0;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

// A typed value with its bytes as the registry holds them: a REG_SZ includes its final NUL.
struct RegistryValue {
  std::uint32_t type = kRegNone;
  std::string data;
  bool operator==(const RegistryValue&) const = default;
};

class RegistryApi {
 public:
  virtual ~RegistryApi() = default;
  // Opens sub below base (an empty sub opens base again); with create, missing keys on the way
  // are made. Returns kNoKey on failure.
  virtual RegistryHandle OpenKey(RegistryHandle base, const std::string& sub, bool create,
                                 RegistryAccess access) = 0;
  virtual void CloseKey(RegistryHandle key) = 0;
  // Sets the key's default (unnamed) value; false on failure.
  virtual bool SetDefaultValue(RegistryHandle key, const RegistryValue& value) = 0;
  // The key's default value; nothing when it has none or the key is gone.
  virtual std::optional<RegistryValue> QueryDefaultValue(RegistryHandle key) = 0;
  // The names of the key's direct subkeys in enumeration order; nothing when the key is gone.
  virtual std::optional<std::vector<std::string>> SubKeyNames(RegistryHandle key) = 0;
  // Deletes sub below base; fails when it does not exist or still has subkeys.
  virtual bool DeleteLeafKey(RegistryHandle base, const std::string& sub) = 0;
};

// The system's HKEY_CLASSES_ROOT.
std::unique_ptr<RegistryApi> OpenClassesRoot();

}  // namespace routemill
