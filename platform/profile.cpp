// Private-profile files: the edits of profile_text applied to the whole file under the writers'
// lock and written back by atomic replacement (profile_file.h).
#include "platform/profile.h"

#include <functional>
#include <utility>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "platform/profile_text.h"

namespace routemill {
namespace {

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

// Applies edit to the file's text under the lock. edit returns nullopt when nothing changes.
bool ModifyFile(const std::string& file,
                const std::function<std::optional<std::string>(const std::string&)>& edit) {
  TProfileWriteLock lock(file);
  if (!lock.Held()) return false;
  const std::optional<std::string> text = ReadProfileFile(file, true);
  if (!text) return false;  // writing over a file we cannot read would lose its content
  const std::optional<std::string> changed = edit(*text);
  if (!changed) lock.RemoveFileMadeForTheLock();
  if (!changed) return true;
  try {
    WriteFileAtomically(file, *changed);
  } catch (const EFileError&) {
    return false;  // the profile functions answer as the system's do, true or false
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadProfileString(const std::string& file, std::string_view section,
                                             std::string_view key) {
  return TProfileReading(file).String(section, key);
}

std::vector<std::string> ReadProfileKeys(const std::string& file, std::string_view section) {
  return TProfileReading(file).Keys(section);
}

TProfileReading::TProfileReading(const std::string& file)
    : index_(ReadProfileFile(file, false).value_or(std::string())) {}

std::optional<std::string> TProfileReading::String(std::string_view section,
                                                   std::string_view key) const {
  return index_.Value(section, key);
}

std::vector<std::string> TProfileReading::Keys(std::string_view section) const {
  return index_.Keys(section);
}

bool WriteProfileString(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view value) {
  return WriteProfileEdits(file, {{std::string(section), std::string(key), std::string(value)}}) ==
         1;
}

bool DeleteProfileKey(const std::string& file, std::string_view section, std::string_view key) {
  // A key that is not there needs no lock, and a missing file stays missing.
  if (!ReadProfileString(file, section, key)) return true;
  return WriteProfileEdits(file, {{std::string(section), std::string(key), std::nullopt}}) == 1;
}

std::size_t WriteProfileEdits(const std::string& file, const std::vector<TProfileEdit>& edits) {
  std::size_t applied = 0;
  const bool written = ModifyFile(file, [&](const std::string& text) {
    std::optional<std::string> changed;
    for (const TProfileEdit& edit : edits) {
      const std::string_view current = changed ? std::string_view(*changed) : text;
      if (!edit.Value) {
        if (auto without = profile_text::WithoutKey(current, edit.Section, edit.Key))
          changed = std::move(without);
      } else if (HasLineBreak(edit.Section) || HasLineBreak(edit.Key) ||
                 HasLineBreak(*edit.Value)) {
        break;
      } else {
        changed = profile_text::WithValue(current, edit.Section, edit.Key, *edit.Value);
      }
      ++applied;
    }
    return changed;
  });
  return written ? applied : 0;
}

bool SameProfileName(std::string_view a, std::string_view b) {
  return profile_text::SameName(a, b);
}

}  // namespace routemill
