#pragma once
// Where an installed program keeps each user's settings.
#include <optional>
#include <string>

namespace routemill {

// The folder, with its trailing separator, in which a program whose own folder takes no new files
// keeps the settings of the user: $XDG_CONFIG_HOME/routemill/ on POSIX. Nothing on Windows, where
// the settings stay beside the program: its delivery installs it for the user, into a folder the
// user may write.
std::optional<std::string> UserSettingsFolder();

}  // namespace routemill
