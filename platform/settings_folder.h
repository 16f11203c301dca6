#pragma once
// Where an installed program keeps each user's settings, and how a program knows it is installed.
#include <optional>
#include <string>

namespace routemill {

// The folder, with its trailing separator, in which a program whose own folder takes no new files
// keeps the settings of the user: $XDG_CONFIG_HOME/routemill/ on POSIX. Nothing on Windows, where
// the settings stay beside the program: its delivery installs it for the user, into a folder the
// user may write.
std::optional<std::string> UserSettingsFolder();

// Where the install rules put the window's face module for the program at executable_path (on
// POSIX <prefix>/lib/<arch>/routemill/routemill-qt.so for <prefix>/bin/routemill), and where a
// portable copy or a build tree has it: beside the program. Nothing on Windows, where the face is
// part of the program.
std::optional<std::string> InstalledFaceModulePath(const std::string& executable_path);
std::optional<std::string> FaceModuleBesidePath(const std::string& executable_path);

// True for an installed program (the package, or "cmake --install"): its face module lies where
// the install rules put it and not beside it. Such a program, whoever runs it, root included,
// keeps each user's settings in UserSettingsFolder, never in its own folder. Relative to the
// program, so it holds under any prefix, also for a package unpacked elsewhere.
bool IsInstalledProgram(const std::string& executable_path);

}  // namespace routemill
