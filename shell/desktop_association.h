#pragma once
// The desktop's own record of the .trk association, kept beside the registry's: on Linux the
// freedesktop.org MIME type, launcher, icons and default-application entry of the user.
#include <string>

namespace routemill {

// Installs them for the open command's form. Raises EFCreateError when a file cannot be written.
void InstallDesktopAssociation(const std::string& executable_path, bool automatic);

// Removes them; what cannot be removed is passed over.
void RemoveDesktopAssociation();

}  // namespace routemill
