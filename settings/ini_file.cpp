/*
 * Reads and writes typed values in one settings file by section and key. Integers, flags and
 * existence checks go through a fresh TReading of the file, while the single ReadString asks the
 * profile functions directly. Writes of all types end in WriteString, which either writes at once
 * or, while pending_ is set, queues the edit. DeleteKey makes the same choice, and EndUpdate hands
 * the queue over as one batch. Numbers are stored as decimal text and parsed again by
 * ParseIntegerValue.
 */
#include "settings/ini_file.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/path_parts.h"
#include "platform/profile.h"
#include "platform/text_helpers.h"

namespace routemill {
namespace {

int DigitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hex) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Up to 8 hexadecimal digits, taken as a 32-bit pattern: "FFFFFFFF" is -1.
std::optional<std::uint32_t> ParseHexDigits(std::string_view digits) {
  // Eight digits fill exactly 32 bits, so the multiplication below cannot overflow. Leading zeros
  // count towards the eight: "000000001" is refused.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c, true);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// Decimal digits whose value fits into limit.
std::optional<std::uint32_t> ParseDecimalDigits(std::string_view digits, std::uint32_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c, false);
    if (digit < 0) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(digit);
    // Testing after each digit keeps the 64-bit value small however long the text is, so leading
    // zeros do no harm here.
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseIntegerValue(std::string_view text) {
  text = TrimmedLeft(text, " ");
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  std::size_t prefix = 0;
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    prefix = 1;
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    prefix = 2;
  }
  // The decimal limit depends on the sign because the negative range reaches one further:
  // "-2147483648" parses, "2147483648" does not. Hexadecimal digits may use all 32 bits with
  // either sign.
  const std::optional<std::uint32_t> magnitude =
      prefix > 0 ? ParseHexDigits(text.substr(prefix))
                 : ParseDecimalDigits(text, negative ? 0x80000000u : 0x7FFFFFFFu);
  if (!magnitude) return std::nullopt;
  // Negating in unsigned arithmetic wraps instead of overflowing. "-$1" becomes the pattern
  // FFFFFFFF and so -1, and a magnitude of 80000000 stays as it is and gives the lowest integer.
  const std::uint32_t pattern = negative ? 0u - *magnitude : *magnitude;
  return static_cast<std::int32_t>(pattern);
}

IniFile::IniFile(std::string file_name, TFolder folder)
    : file_name_(std::move(file_name)), folder_(folder) {}

std::string IniFile::TReading::ReadString(const std::string& section, const std::string& key,
                                          const std::string& default_value) const {
  return profile_.String(section, key).value_or(default_value);
}

std::int32_t IniFile::TReading::ReadInteger(const std::string& section, const std::string& key,
                                            std::int32_t default_value) const {
  // A missing key and a text that is no integer take the same way out, the default.
  return ParseIntegerValue(ReadString(section, key, "")).value_or(default_value);
}

bool IniFile::TReading::ReadBool(const std::string& section, const std::string& key,
                                 bool default_value) const {
  // The default travels as 1 or 0, so any stored number but 0 reads as true, and a word such as
  // "true" yields the default.
  return ReadInteger(section, key, default_value ? 1 : 0) != 0;
}

bool IniFile::TReading::ValueExists(const std::string& section, const std::string& key) const {
  for (const std::string& listed : profile_.Keys(section)) {
    if (SameProfileName(listed, key)) return true;
  }
  return false;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& default_value) const {
  return ReadProfileString(file_name_, section, key).value_or(default_value);
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  // A queued write reports no error here; a refusal shows in EndUpdate. Reads made meanwhile still
  // see the file without the queued edits.
  if (pending_) {
    pending_->push_back({section, key, value});
  } else {
    PrepareFolder();
    if (!WriteProfileString(file_name_, section, key, value)) throw WriteError();
  }
}

// Starts with an empty queue. Updates do not nest: a second call before EndUpdate drops what was
// collected.
void IniFile::BeginUpdate() { pending_.emplace(); }

void IniFile::EndUpdate() {
  // The queue is taken out and closed before anything is written, so when the write error is
  // raised the object is already back to writing at once, and the edits are not kept for a retry.
  const std::vector<TProfileEdit> edits = std::move(pending_).value_or(std::vector<TProfileEdit>{});
  pending_.reset();
  if (!edits.empty()) PrepareFolder();
  // Deletions count as edits too, so the result must reach the full size of the list.
  if (WriteProfileEdits(file_name_, edits) < edits.size()) throw WriteError();
}

EIniFileException IniFile::WriteError() const {
  return EIniFileException("In " + file_name_ + " kann nicht geschrieben werden");
}

// A folder that cannot be made shows as the write error of the file in it.
void IniFile::PrepareFolder() const {
  // The folder is attempted before each immediate write and once for a batch that is not empty;
  // reads and deletions outside an update never create it.
  if (folder_ != TFolder::kMadeOnWrite) return;
  try {
    MakeDirectories(std::string(DirectoryPart(file_name_)));
  } catch (const EFileError&) {
    // The writing then fails and raises that error.
  }
}

std::int32_t IniFile::ReadInteger(const std::string& section, const std::string& key,
                                  std::int32_t default_value) const {
  return Read().ReadInteger(section, key, default_value);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

bool IniFile::ReadBool(const std::string& section, const std::string& key,
                       bool default_value) const {
  return Read().ReadBool(section, key, default_value);
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniFile::DeleteKey(const std::string& section, const std::string& key) {
  if (pending_) {
    // An edit without a value stands for a deletion and keeps its place among the queued writes.
    pending_->push_back({section, key, std::nullopt});
  } else {
    DeleteProfileKey(file_name_, section, key);  // a failed deletion is not reported
  }
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
  return Read().ValueExists(section, key);
}

}  // namespace routemill
