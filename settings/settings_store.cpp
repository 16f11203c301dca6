/*
 * Chooses where a program's settings file lies and moves the settings record to and from it.
 * Loading and storing both walk the SettingKeys table, whose kind decides how a field is
 * converted. The output directory is the exception: storing derives it from the two file paths,
 * loading skips it, and RememberedOutputDirectory reads it on request.
 */
#include "settings/settings_store.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/file_io.h"
#include "platform/path_parts.h"
#include "platform/settings_folder.h"
#include "settings/description_codec.h"
#include "settings/settings_keys.h"

namespace routemill {
namespace {

const TSettingKey& OutputDirectoryKey() {
  const auto keys = SettingKeys();
  // The result is dereferenced unchecked, so the table must keep an entry of this kind; the first
  // one counts.
  return *std::ranges::find(keys, TSettingKind::kOutputDirectory, &TSettingKey::Kind);
}

void StoreOutputDirectory(IniFile& ini, const TSettingKey& key,
                          const TConversionSettings& settings) {
  const std::string_view input_directory = DirectoryPart(settings.InputFile);
  const std::string_view output_directory = DirectoryPart(settings.OutputFile);
  // The directories are compared as plain text. Deleting the key, rather than writing an empty
  // value, is what lets RememberedOutputDirectory answer with nothing.
  if (input_directory == output_directory) {
    ini.DeleteKey(key.Section, key.Key);
  } else {
    ini.WriteString(key.Section, key.Key, std::string(output_directory));
  }
}

// The kind selects which member pointer is followed, so a table entry must have the one for its
// kind set. Numbers go out as they stand, without clamping.
void StoreKey(IniFile& ini, const TSettingKey& key, const TConversionSettings& settings) {
  switch (key.Kind) {
    case TSettingKind::kText:
      ini.WriteString(key.Section, key.Key, settings.*key.Text);
      break;
    case TSettingKind::kEncodedText:
      ini.WriteString(key.Section, key.Key, EncodeText(settings.*key.Text));
      break;
    case TSettingKind::kFlag:
      ini.WriteBool(key.Section, key.Key, settings.*key.Flag);
      break;
    case TSettingKind::kNumber:
    case TSettingKind::kLevel:
    case TSettingKind::kWidthIndex:
      ini.WriteInteger(key.Section, key.Key, settings.*key.Number);
      break;
    case TSettingKind::kOutputDirectory:
      StoreOutputDirectory(ini, key, settings);
      break;
  }
}

}  // namespace

std::string SettingsFilePathFor(const std::string& executable_path) {
  const std::size_t name_start = DirectoryPart(executable_path).size();
  const std::size_t dot = executable_path.rfind('.');
  // A dot within a folder name is no extension: in "/opt/v1.2/mill" the last dot comes before the
  // name, so ".ini" is appended to the whole path.
  const bool has_extension = dot != std::string::npos && dot >= name_start;
  return executable_path.substr(0, has_extension ? dot : executable_path.size()) + ".ini";
}

IniFile SettingsFileFor(const std::string& executable_path) {
  std::string beside = SettingsFilePathFor(executable_path);
  const std::optional<std::string> user_folder = UserSettingsFolder();
  // This test comes before the look at the file beside the program, which would otherwise win for
  // an installed program too.
  if (user_folder && IsInstalledProgram(executable_path)) {
    return IniFile(*user_folder + "routemill.ini", IniFile::TFolder::kMadeOnWrite);
  }
  // An existing file is kept even when its folder takes no new files. Without a user folder, the
  // place beside the program is the only choice.
  if (!user_folder || RegularFileExists(beside) ||
      FolderTakesNewFiles(std::string(DirectoryPart(executable_path)))) {
    return IniFile(std::move(beside));
  }
  return IniFile(*user_folder + "routemill.ini", IniFile::TFolder::kMadeOnWrite);
}

TConversionSettings LoadSettings(const IniFile& ini) {
  const IniFile::TReading file = ini.Read();  // one reading for every key
  TConversionSettings settings;
  for (const TSettingKey& key : SettingKeys()) {
    if (key.Kind == TSettingKind::kOutputDirectory) continue;  // only naming asks for it
    if (IsTextKind(key.Kind)) {
      // The default of an encoded text is itself encoded, so stored and default texts can take the
      // same path into the field.
      SetFieldFromText(key, settings,
                       file.ReadString(key.Section, key.Key, std::string(key.TextDefault)));
    } else {
      SetFieldFromNumber(key, settings, file.ReadInteger(key.Section, key.Key, key.NumberDefault));
    }
  }
  return settings;
}

void StoreSettings(IniFile& ini, const TConversionSettings& settings) {
  // Within the update StoreKey only queues its edits; nothing reaches the file before EndUpdate,
  // which also raises the write error.
  ini.BeginUpdate();
  for (const TSettingKey& key : SettingKeys()) StoreKey(ini, key, settings);
  ini.EndUpdate();
}

std::optional<std::string> RememberedOutputDirectory(const IniFile& ini) {
  const TSettingKey& key = OutputDirectoryKey();
  const IniFile::TReading file = ini.Read();
  // ReadString alone could not tell a missing key from an empty value. Both questions go to one
  // reading, so a change of the file between them cannot mix the answers.
  if (!file.ValueExists(key.Section, key.Key)) return std::nullopt;
  return file.ReadString(key.Section, key.Key, "");
}

}  // namespace routemill
