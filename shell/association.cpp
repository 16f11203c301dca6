/*
 * Registers, removes and detects the .trk file type through two registry keys: .trk holds a type
 * name, and the key of that name holds the description, icon and open command. Registration
 * installs the desktop's own association last and takes both keys back if that throws. Removal
 * follows the name found in .trk.
 */
#include "shell/association.h"

#include "platform/registry.h"
#include "shell/desktop_association.h"
#include "shell/open_command.h"

namespace routemill {
namespace {

constexpr char kTypeName[] = "TrackingFile";
constexpr char kTypeDescription[] = "Routemills";
constexpr char kModeQuestion[] =
    "Should it automatically convert with the last settings by double-click on a file?";
constexpr char kModeCaption[] = "Mode";

}  // namespace

void RegisterTrackAssociation(const std::string& executable_path, const UserQuestion& ask) {
  RegistryKeys registry;
  if (!registry.OpenKey(".trk", true)) return;
  registry.WriteDefaultString(kTypeName);
  if (!registry.OpenKey("\\TrackingFile", true)) return;
  registry.WriteDefaultString(kTypeDescription);
  if (!registry.OpenKey("DefaultIcon", true)) return;
  registry.WriteDefaultString(IconReference(executable_path));
  if (!registry.OpenKey("\\TrackingFile\\Shell\\Open\\Command", true)) return;
  // Asked once the keys could be opened, so nobody answers a question whose result cannot be
  // stored. An answer other than kIdYes, a closed box included, registers the plain command.
  const bool automatic = ask(kModeQuestion, kModeCaption) == kIdYes;
  registry.WriteDefaultString(OpenCommand(executable_path, automatic));
  try {
    InstallDesktopAssociation(executable_path, automatic);
  } catch (...) {
    // The record and the desktop's association go together: without the one, not the other.
    registry.CloseKey();
    registry.DeleteKey("\\.trk");
    registry.DeleteKey("\\TrackingFile");
    RemoveDesktopAssociation();
    throw;
  }
}

void RemoveTrackAssociation() {
  RegistryKeys registry;
  if (!registry.KeyExists(".trk")) return;
  registry.OpenKey(".trk", false);
  const std::string type_name = registry.ReadDefaultString();
  registry.CloseKey();
  // Without a type name, or without that type's key, .trk itself stays too.
  if (type_name.empty() || !registry.KeyExists("\\" + type_name)) return;
  registry.DeleteKey(".trk");
  registry.DeleteKey("\\" + type_name);
  // While the record stays, so does the desktop's association.
  if (!registry.KeyExists(".trk")) RemoveDesktopAssociation();
}

bool TrackAssociationInPlace() {
  RegistryKeys registry;
  if (!registry.KeyExists(".trk")) return false;
  registry.OpenKey(".trk", false);
  return registry.ReadDefaultString() == kTypeName;
}

}  // namespace routemill
