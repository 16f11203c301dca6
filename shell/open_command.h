#pragma once
// The texts that the association registers for the program: its open command and icon reference.
#include <string>

namespace routemill {

// The executable path as one quoted command-line argument. A path without quotes and without a
// final backslash is just enclosed in quotes; otherwise quotes are escaped with a backslash and
// the backslashes before them doubled, so no path can end the argument early.
std::string QuotedCommandArgument(const std::string& path);

// "<exe>" auto "%1" (automatic) or "<exe>" "%1" (plain).
std::string OpenCommand(const std::string& executable_path, bool automatic);

// The executable path, a comma and the index of the track-file icon.
std::string IconReference(const std::string& executable_path);

}  // namespace routemill
