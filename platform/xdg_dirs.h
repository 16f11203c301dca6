#pragma once
// The user's XDG base directories, and folders made below them (POSIX only: on Windows the
// association lives in the registry alone).
#include <string>

namespace routemill {

// $XDG_CONFIG_HOME, or ~/.config when it is unset, empty or not an absolute path.
std::string XdgConfigHome();

// $XDG_DATA_HOME, or ~/.local/share when it is unset, empty or not an absolute path.
std::string XdgDataHome();

// Makes the folder and any missing folder above it. Returns 0 or the error code.
int MakeDirectories(const std::string& directory);

}  // namespace routemill
