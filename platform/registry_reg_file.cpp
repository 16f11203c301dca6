/*
 * Converts between the text of a .reg file and a tree of RegistryKeyNode. RegFileParser splits the
 * text into lines, moves to a node at each key line and stores the values that follow in it. Lines
 * it cannot interpret, and comments, are kept as text rather than dropped, so that FormatRegFile
 * can write them back. Only a wrong header line makes parsing raise. The writing half picks a form
 * for each value that ParseData reads back to the same type and bytes.
 */
#include "platform/registry_reg_file.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/text_helpers.h"

namespace routemill {
namespace {

constexpr std::string_view kRootName = "HKEY_CLASSES_ROOT";
constexpr std::string_view kNewline = "\r\n";

constexpr std::string_view kBlanks = " \t";

std::string_view TrimLeft(std::string_view text) { return TrimmedLeft(text, kBlanks); }

std::string_view TrimRight(std::string_view text) { return TrimmedRight(text, kBlanks); }

// Accepts both "\n" and "\r\n" endings. The views point into text, and a final line break yields
// no extra empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The whole text must be digits: "1f" gives 31, while "0x1f" and "1g" are refused. Callers pass at
// most 8 as max_digits, which keeps the number within 32 bits.
std::optional<std::uint32_t> ParseHexNumber(std::string_view digits, std::size_t max_digits) {
  if (digits.empty() || digits.size() > max_digits) return std::nullopt;
  std::uint32_t number = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

// The text between the quotes at the start of text, with \\ and \" undone; rest is what follows.
std::optional<std::string> ParseQuoted(std::string_view text, std::string_view& rest) {
  if (text.empty() || text.front() != '"') return std::nullopt;
  std::string result;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      rest = text.substr(i + 1);
      return result;
    }
    if (c == '\\') {
      // A backslash may stand only before another backslash or a quote; anything else, such as \n,
      // makes the text unreadable.
      if (i + 1 == text.size() || (text[i + 1] != '\\' && text[i + 1] != '"')) return std::nullopt;
      ++i;
    }
    result.push_back(text[i]);
  }
  return std::nullopt;
}

std::optional<std::string> ParseHexBytes(std::string_view list) {
  std::string bytes;
  // An empty list is valid and means a value without bytes, the form FormatHex gives to such a
  // value.
  if (TrimLeft(list).empty()) return bytes;
  for (;;) {
    const auto comma = list.find(',');
    const auto byte = ParseHexNumber(TrimRight(TrimLeft(list.substr(0, comma))), 2);
    // An empty item fails as well, so "01,,02" and a trailing comma as in "01," are refused.
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
    if (comma == std::string_view::npos) return bytes;
    list.remove_prefix(comma + 1);
  }
}

std::optional<RegistryValue> ParseData(std::string_view data) {
  if (data.starts_with('"')) {
    std::string_view rest;
    auto text = ParseQuoted(data, rest);
    if (!text || !TrimLeft(rest).empty()) return std::nullopt;
    // The quoted form leaves out the final NUL that a stored REG_SZ carries.
    text->push_back('\0');
    return RegistryValue{kRegSz, *text};
  }
  if (data.starts_with("dword:")) {
    const auto number = ParseHexNumber(TrimRight(data.substr(6)), 8);
    if (!number) return std::nullopt;
    std::string bytes;
    // The lowest byte goes first: dword:0000001f is stored as 1f 00 00 00.
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<char>(*number >> shift));
    return RegistryValue{kRegDword, bytes};
  }
  std::uint32_t type = kRegBinary;
  if (data.starts_with("hex:")) {
    data.remove_prefix(4);
  } else if (data.starts_with("hex(")) {
    const auto close = data.find("):");
    const auto number = close == std::string_view::npos
                            ? std::nullopt
                            : ParseHexNumber(data.substr(4, close - 4), 8);
    // Returning here also covers a missing "):", so close is a real position in the lines below.
    if (!number) return std::nullopt;
    type = *number;
    data.remove_prefix(close + 2);
  } else {
    return std::nullopt;
  }
  const auto bytes = ParseHexBytes(data);
  if (!bytes) return std::nullopt;
  return RegistryValue{type, *bytes};
}

// Meant for a single Parse, which moves the tree out. It holds views into the text and a reference
// to the file name, so both must outlive it.
class RegFileParser {
 public:
  RegFileParser(std::string_view text, const std::string& file_name)
      : lines_(SplitLines(text)), file_name_(file_name) {}

  RegistryKeyNode Parse() {
    if (lines_.empty()) return root_;
    if (lines_[0] != "REGEDIT4" && lines_[0] != "Windows Registry Editor Version 5.00")
      throw RegFileLineError(file_name_, 1);
    for (index_ = 1; index_ < lines_.size(); ++index_) ParseLine();
    return std::move(root_);
  }

 private:
  void ParseLine() {
    const std::size_t first = index_;
    const std::string_view line = TrimLeft(lines_[index_]);
    // Blank lines are not stored. FormatKey writes its own before each key, and Keep adds again
    // the ones that must separate kept lines.
    if (line.empty()) return;
    if (line.front() == ';') return Keep(first, false);
    if (line.front() == '[') {
      if (!ParseKeyLine(TrimRight(line))) {
        // The lines up to the next key line belong to a key the store does not hold.
        current_ = nullptr;
        Keep(first, false);
      }
      return;
    }
    bool read = false;
    if (current_ != nullptr) {
      if (line.starts_with("@=")) {
        read = SetValue("", line.substr(2));
      } else {
        std::string_view rest;
        const auto name = ParseQuoted(line, rest);
        read = name && rest.starts_with('=') && SetValue(*name, rest.substr(1));
      }
    }
    if (read) return;
    // Data that cannot be read takes no continuation lines with it: they are read on their own.
    index_ = first;
    // Under a key that is not held the line is merely foreign text, so it does not count as
    // unreadable data.
    Keep(first, current_ != nullptr);
  }

  // Keeps the lines from first up to the current one in the key they stand in. A key's kept lines
  // are written one after the other, so a kept line ending in a backslash that other lines
  // followed in the file gets a blank line after it: written back without one, it would take
  // the next kept line in as continued data. (The root's kept lines are written before any key,
  // where nothing is read as data.)
  void Keep(std::size_t first, bool unreadable_data) {
    RegistryKeyNode& key = current_ != nullptr ? *current_ : root_;
    if (&key != &root_ && !key.kept_lines.empty() && last_kept_line_ + 1 != first &&
        TrimRight(key.kept_lines.back()).ends_with('\\'))
      key.kept_lines.emplace_back();
    for (std::size_t i = first; i <= index_; ++i) key.kept_lines.emplace_back(lines_[i]);
    last_kept_line_ = index_;
    // Lines are numbered from 1 here, which leaves 0 to mean that the key has no unreadable data;
    // the first such line wins.
    if (unreadable_data && key.first_unreadable_line == 0) key.first_unreadable_line = first + 1;
  }

  bool ParseKeyLine(std::string_view line) {
    if (!line.ends_with(']')) return false;
    // The line begins with "[" and ends with "]", so it has at least two characters and the
    // subtraction cannot wrap.
    const std::string_view path = line.substr(1, line.size() - 2);
    const auto separator = path.find('\\');
    if (!SameKeyName(path.substr(0, separator), kRootName)) return false;
    // Without a separator the line names the root itself, which is an empty list of names rather
    // than a failure.
    const auto names = separator == std::string_view::npos
                           ? std::optional<std::vector<std::string>>(std::in_place)
                           : SplitKeyPath(path.substr(separator + 1));
    if (!names || (separator != std::string_view::npos && names->empty())) return false;
    // Each key line walks down from the root again, so no pointer from an earlier key line is used
    // after SubKey has changed the tree.
    current_ = &root_;
    for (const std::string& name : *names) current_ = &current_->SubKey(name);
    return true;
  }

  // Hex data may go on over lines that end in a backslash; a blank line ends it, as the one
  // written before each key and at the end of the file does.
  std::string JoinContinuedData(std::string_view data) {
    std::string joined(TrimRight(data));
    while (joined.starts_with("hex") && joined.ends_with('\\') && index_ + 1 < lines_.size() &&
           !TrimLeft(lines_[index_ + 1]).empty()) {
      joined.pop_back();
      joined += TrimRight(TrimLeft(lines_[++index_]));
    }
    return joined;
  }

  bool SetValue(const std::string& name, std::string_view data_text) {
    const auto value = ParseData(JoinContinuedData(data_text));
    if (!value) return false;
    if (name.empty()) {
      current_->default_value = *value;
      return true;
    }
    // A repeated name replaces the earlier value but keeps its place and its first spelling.
    for (auto& [existing, existing_value] : current_->named_values) {
      if (SameKeyName(existing, name)) {
        existing_value = *value;
        return true;
      }
    }
    current_->named_values.emplace_back(name, *value);
    return true;
  }

  std::vector<std::string_view> lines_;
  const std::string& file_name_;
  std::size_t index_ = 0;
  RegistryKeyNode root_;
  RegistryKeyNode* current_ = nullptr;
  std::size_t last_kept_line_ = 0;  // the line kept last, in whichever key
};

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"') out.push_back('\\');
    out.push_back(c);
  }
  return out + '"';
}

// A string goes in quotes when that form gives back the same bytes and keeps to one line.
bool FitsQuotedForm(const RegistryValue& value) {
  const std::string_view data = value.data;
  return value.type == kRegSz && !data.empty() && data.find('\0') == data.size() - 1 &&
         data.find_first_of("\r\n") == std::string_view::npos;
}

std::string FormatHex(const RegistryValue& value) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string out = value.type == kRegBinary ? "hex:" : "hex(" + [&] {
    std::string digits;
    // The empty test makes type 0 come out as "0"; type 16 gives "10", as the number is
    // hexadecimal.
    for (std::uint32_t n = value.type; n != 0 || digits.empty(); n /= 16)
      digits.insert(digits.begin(), kDigits[n % 16]);
    return digits;
  }() + "):";
  std::size_t line_length = out.size() + 4;  // room for the value's name
  for (std::size_t i = 0; i < value.data.size(); ++i) {
    if (i > 0) {
      out += ',';
      // Each byte counts as three characters with its comma. After "hex:" the count starts at 8
      // and reaches 74 with 22 bytes, so the 23rd starts a new line; later lines hold 24. The
      // comma stays before the backslash, so the joined lines form a complete list.
      if (line_length + 3 > 76) {
        out += "\\\r\n  ";
        line_length = 2;
      }
    }
    const auto byte = static_cast<unsigned char>(value.data[i]);
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
    line_length += 3;
  }
  return out;
}

std::string FormatData(const RegistryValue& value) {
  if (FitsQuotedForm(value))
    return Quoted(std::string_view(value.data).substr(0, value.data.size() - 1));
  // A REG_DWORD of any other size has no dword form and goes out as hex(4), which preserves its
  // bytes.
  if (value.type == kRegDword && value.data.size() == 4) {
    std::uint32_t number = 0;
    // Reads from the last byte down, the reverse of ParseData: 1f 00 00 00 becomes 0000001f.
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(value.data[i]);
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", number);
    return std::string("dword:") + digits;
  }
  return FormatHex(value);
}

void FormatKey(const RegistryKeyNode& key, const std::string& path, bool is_root,
               std::string& out) {
  const bool has_values = key.default_value || !key.named_values.empty();
  // The root gets a key line only when it has values, while any other key gets one even when
  // empty, or it would vanish on the next read.
  if (!is_root || has_values) {
    out.append(kNewline).append("[").append(path).append("]").append(kNewline);
    if (key.default_value) out.append("@=").append(FormatData(*key.default_value)).append(kNewline);
    for (const auto& [name, value] : key.named_values)
      out.append(Quoted(name)).append("=").append(FormatData(value)).append(kNewline);
  }
  // The root's kept lines are left out because FormatRegFile has already written them after the
  // header.
  if (!is_root) {
    // Kept lines follow the values, so one ending in a backslash cannot draw a value line into its
    // data; the blank line before the next key ends it.
    for (const std::string& line : key.kept_lines) out.append(line).append(kNewline);
  }
  for (const RegistryKeyNode& sub : key.subkeys) FormatKey(sub, path + "\\" + sub.name, false, out);
}

}  // namespace

ERegistryException RegFileLineError(const std::string& file_name, std::size_t line) {
  return ERegistryException("Die Registrierungsdatei \"" + file_name + "\" ist in Zeile " +
                            std::to_string(line) + " fehlerhaft");
}

RegistryKeyNode ParseRegFile(std::string_view text, const std::string& file_name) {
  return RegFileParser(text, file_name).Parse();
}

std::string FormatRegFile(const RegistryKeyNode& root) {
  std::string out = "REGEDIT4";
  out.append(kNewline);
  for (const std::string& line : root.kept_lines) out.append(line).append(kNewline);
  FormatKey(root, std::string(kRootName), true, out);
  // This blank line ends a last kept line that closes with a backslash, in case text is added
  // after it.
  out.append(kNewline);
  return out;
}

}  // namespace routemill
