/*
 * Derives the per-user folders from the environment, with the password database as fallback for
 * the home folder, and the face module's two possible places from the program's own path. The
 * folder functions only build strings and create nothing.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/file_io.h"
#include "platform/path_parts.h"
#include "platform/settings_folder.h"
#include "platform/xdg_dirs.h"

namespace routemill {
namespace {

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

// Only absolute paths count: a relative one would depend on the current folder.
std::string BaseDirectory(const char* variable, const char* below_home) {
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/') return value;
  // With XDG_CONFIG_HOME unset and HOME=/home/u, "/.config" gives "/home/u/.config".
  return HomeDirectory() + below_home;
}

}  // namespace

std::string XdgConfigHome() { return BaseDirectory("XDG_CONFIG_HOME", "/.config"); }

std::string XdgDataHome() { return BaseDirectory("XDG_DATA_HOME", "/.local/share"); }

std::string ProgramConfigFolder() { return XdgConfigHome() + "/routemill"; }

// Ends in a slash, unlike ProgramConfigFolder, so a file name can be appended directly.
std::optional<std::string> UserSettingsFolder() { return ProgramConfigFolder() + "/"; }

std::optional<std::string> InstalledFaceModulePath(const std::string& executable_path) {
  return std::string(DirectoryPart(executable_path)) + ROUTEMILL_FACE_DIR_FROM_PROGRAM +
         ROUTEMILL_FACE_MODULE;
}

std::optional<std::string> FaceModuleBesidePath(const std::string& executable_path) {
  return std::string(DirectoryPart(executable_path)) + ROUTEMILL_FACE_MODULE;
}

// A module beside the program decides: the answer is then false even if the installed one exists
// too. Both path functions here always return a value, which the dereferences rely on.
bool IsInstalledProgram(const std::string& executable_path) {
  return !RegularFileExists(*FaceModuleBesidePath(executable_path)) &&
         RegularFileExists(*InstalledFaceModulePath(executable_path));
}

}  // namespace routemill
