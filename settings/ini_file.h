#pragma once
// The settings-file object: it holds nothing but the file's path; every read and every write
// goes to the file itself at once, or, between BeginUpdate and EndUpdate, all writes together.
// A TReading answers several reads from one reading of the file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/profile.h"

namespace routemill {

// An integer as the settings file has always read it: leading spaces, an optional sign, then
// decimal digits or hexadecimal ones after "$", "x", "X", "0x" or "0X"; nothing may follow.
std::optional<std::int32_t> ParseIntegerValue(std::string_view text);

class IniFile {
 public:
  // The file's values as one reading found them: read and indexed once, asked any number of times.
  class TReading {
   public:
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& default_value) const;
    std::int32_t ReadInteger(const std::string& section, const std::string& key,
                             std::int32_t default_value) const;
    bool ReadBool(const std::string& section, const std::string& key, bool default_value) const;
    bool ValueExists(const std::string& section, const std::string& key) const;

   private:
    friend class IniFile;
    explicit TReading(const std::string& file_name) : profile_(file_name) {}
    TProfileReading profile_;
  };

  // Whether the file's folder is there already, or made (with any folder above it) by the first
  // write that needs it.
  enum class TFolder { kExisting, kMadeOnWrite };

  explicit IniFile(std::string file_name, TFolder folder = TFolder::kExisting);

  const std::string& FileName() const { return file_name_; }

  // Reads the file now; the single reads below each read it anew.
  TReading Read() const { return TReading(file_name_); }

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& default_value) const;
  // Raises EIniFileException "In <path> kann nicht geschrieben werden" when the write fails.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);

  // Decimal with optional sign, or hexadecimal after "$" or "0x"; anything else gives the default.
  std::int32_t ReadInteger(const std::string& section, const std::string& key,
                           std::int32_t default_value) const;
  void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);

  bool ReadBool(const std::string& section, const std::string& key, bool default_value) const;
  void WriteBool(const std::string& section, const std::string& key, bool value);

  // Never raises; deleting a missing key changes nothing.
  void DeleteKey(const std::string& section, const std::string& key);

  // From BeginUpdate on, writes and deletions are collected; EndUpdate puts them into the file in
  // one locked step, in their order. A write that is refused there raises the write error after
  // the values before it have reached the file, as if each had been written at once.
  void BeginUpdate();
  void EndUpdate();

  // True when the section lists the key (letter case not counting), even with an empty value.
  bool ValueExists(const std::string& section, const std::string& key) const;

 private:
  EIniFileException WriteError() const;
  void PrepareFolder() const;

  std::string file_name_;
  TFolder folder_;
  std::optional<std::vector<TProfileEdit>> pending_;  // set while an update is open
};

}  // namespace routemill
