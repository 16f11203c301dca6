/*
 * Builds per-user folder paths: an XDG variable wins, else a fixed path below the home directory,
 * taken from HOME, then the password database, then "/".
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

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
  // An empty variable lands here too: with HOME=/home/u, "/.config" gives /home/u/.config.
  return HomeDirectory() + below_home;
}

}  // namespace

std::string XdgConfigHome() { return BaseDirectory("XDG_CONFIG_HOME", "/.config"); }

std::string XdgDataHome() { return BaseDirectory("XDG_DATA_HOME", "/.local/share"); }

std::string ProgramConfigFolder() { return XdgConfigHome() + "/routemill"; }

// Never nullopt here; unlike ProgramConfigFolder, the path ends in a slash.
std::optional<std::string> UserSettingsFolder() { return ProgramConfigFolder() + "/"; }

}  // namespace routemill
