#pragma once
// The settings-file object: it holds nothing but the file's path; every read and every write
// goes to the file itself at once.
#include <cstdint>
#include <string>

namespace routemill {

class IniFile {
 public:
  explicit IniFile(std::string file_name);

  const std::string& FileName() const { return file_name_; }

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

  // True when the section lists the key (letter case not counting), even with an empty value.
  bool ValueExists(const std::string& section, const std::string& key) const;

 private:
  std::string file_name_;
};

}  // namespace routemill
