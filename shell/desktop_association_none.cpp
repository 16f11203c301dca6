// Systems with no desktop record of their own: the association lives in the registry alone.
#include "shell/desktop_association.h"

namespace routemill {

void InstallDesktopAssociation(const std::string&, bool) {}

void RemoveDesktopAssociation() {}

}  // namespace routemill
