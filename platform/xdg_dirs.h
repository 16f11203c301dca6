#pragma once
// The user's XDG base directories (POSIX only: on Windows the association lives in the registry
// alone, and the settings beside the program).
#include <string>

namespace routemill {

// $XDG_CONFIG_HOME, or ~/.config when it is unset, empty or not an absolute path.
std::string XdgConfigHome();

// $XDG_DATA_HOME, or ~/.local/share when it is unset, empty or not an absolute path.
std::string XdgDataHome();

// $XDG_CONFIG_HOME/routemill: this program's own files of the user (the record of the .trk
// association, the settings of an installed program).
std::string ProgramConfigFolder();

}  // namespace routemill
