#include "cli/base_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/path_parts.h"
#include "settings/ini_file.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

namespace routemill {
namespace {

IniFile SettingsFileOf(const TConverterOptions& options, const std::string& converter_path) {
  if (options.Source == TSettingsSource::kOtherFile) return IniFile(options.SettingsFile);
  return SettingsFileFor(WindowProgramPath(converter_path));
}

}  // namespace

std::optional<std::string> SettingsFileProblem(const std::string& path) {
  // Not blocking: opening a pipe must not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string(std::strerror(errno));
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  if (!regular) return std::string("not a regular file");
  return std::nullopt;
}

std::string WindowProgramPath(const std::string& converter_path) {
  return std::string(DirectoryPart(converter_path)) + "routemill";
}

TBaseSettings LoadBaseSettings(const TConverterOptions& options,
                               const std::string& converter_path) {
  if (options.Source == TSettingsSource::kDefaults) return {DefaultSettings(), std::nullopt};
  const IniFile ini = SettingsFileOf(options, converter_path);
  return {LoadSettings(ini), RememberedOutputDirectory(ini)};
}

}  // namespace routemill
