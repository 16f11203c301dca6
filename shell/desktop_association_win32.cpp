// Windows finds the association in the registry alone; its shell is told that associations
// changed, so that Explorer shows the track icon and the open command at once.
#include <windows.h>
// After windows.h, whose types it uses.
#include <shlobj.h>

#include "shell/desktop_association.h"

namespace routemill {
namespace {

void NotifyAssociationChanged() {
  ::SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

}  // namespace

void InstallDesktopAssociation(const std::string&, bool) { NotifyAssociationChanged(); }

void RemoveDesktopAssociation() { NotifyAssociationChanged(); }

}  // namespace routemill
