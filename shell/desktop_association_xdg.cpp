// The user's freedesktop.org association: a MIME package mapping *.trk to application/x-trk and
// naming the track icon, the icons under this program's own names, a hidden launcher that runs
// the registered open command, and the launcher first among the type's default applications in
// mimeapps.list. The desktop's caches are rebuilt afterwards.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <array>
#include <string_view>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/path_parts.h"
#include "platform/xdg_dirs.h"
#include "shell/association_icons.h"
#include "shell/desktop_association.h"
#include "shell/desktop_entry.h"
#include "shell/mimeapps_list.h"
#include "shell/run_program.h"

namespace routemill {
namespace {

constexpr std::array kIconSizes = {16, 32};

std::string MimePackagePath(const std::string& data) {
  return data + "/mime/packages/routemill-trk.xml";
}
std::string DesktopEntryPath(const std::string& data) {
  return data + "/applications/" + kDesktopId;
}
std::string IconPath(const std::string& data, int size, std::string_view context,
                     std::string_view name) {
  const std::string pixels = std::to_string(size);
  return data + "/icons/hicolor/" + pixels + "x" + pixels + "/" + std::string(context) + "/" +
         std::string(name) + ".png";
}
std::string TrackIconPath(const std::string& data, int size) {
  return IconPath(data, size, "mimetypes", kTrackIconName);
}
std::string ProgramIconPath(const std::string& data, int size) {
  return IconPath(data, size, "apps", kDesktopIconName);
}
std::string MimeAppsPath() { return XdgConfigHome() + "/mimeapps.list"; }

void Install(const std::string& path, std::string_view content) {
  try {
    MakeDirectories(std::string(DirectoryPart(path)));
  } catch (const EFileError& error) {
    // The message names the file that cannot be written, whichever folder on its way is missing.
    RaiseCreateError(path, TFileOperation::kCreate, error.Failure().ErrorCode);
  }
  WriteFileAtomically(path, content);
}

// A file of this program's own is replaced as a file: a link in its place goes, and the file it
// points to stays as it is.
void InstallOwnFile(const std::string& path, std::string_view content) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && ::unlink(path.c_str()) != 0)
    RaiseCreateError(path, TFileOperation::kCreate, errno);
  Install(path, content);
}

std::string ReadIfPresent(const std::string& path) {
  return RegularFileExists(path) ? ReadWholeFile(path) : std::string();
}

void RefreshDesktopDatabases(const std::string& data) {
  RunProgram({"update-mime-database", data + "/mime"});
  RunProgram({"update-desktop-database", data + "/applications"});
  const std::string icon_theme = data + "/icons/hicolor";
  if (RegularFileExists(icon_theme + "/icon-theme.cache"))
    RunProgram({"gtk-update-icon-cache", "-f", "-t", icon_theme});
}

}  // namespace

void InstallDesktopAssociation(const std::string& executable_path, bool automatic) {
  const std::string data = XdgDataHome();
  InstallOwnFile(MimePackagePath(data), MimePackageText());
  for (const int size : kIconSizes) {
    InstallOwnFile(TrackIconPath(data, size), TrackIconPng(size));
    InstallOwnFile(ProgramIconPath(data, size), ProgramIconPng(size));
  }
  InstallOwnFile(DesktopEntryPath(data), DesktopEntryText(executable_path, automatic));
  const std::string mimeapps = MimeAppsPath();
  const std::string list = ReadIfPresent(mimeapps);
  const std::string changed = WithDefaultApplication(list, kTrackMimeType, kDesktopId);
  if (changed != list) Install(mimeapps, changed);
  RefreshDesktopDatabases(data);
}

void RemoveDesktopAssociation() {
  const std::string data = XdgDataHome();
  ::unlink(MimePackagePath(data).c_str());
  for (const int size : kIconSizes) {
    ::unlink(TrackIconPath(data, size).c_str());
    ::unlink(ProgramIconPath(data, size).c_str());
  }
  ::unlink(DesktopEntryPath(data).c_str());
  // A list that cannot be read keeps its entry; the launcher it names is gone already.
  const std::string mimeapps = MimeAppsPath();
  if (::access(mimeapps.c_str(), R_OK) == 0) {
    const std::string list = ReadIfPresent(mimeapps);
    const std::string changed = WithoutDefaultApplication(list, kTrackMimeType, kDesktopId);
    try {
      if (changed != list) WriteFileAtomically(mimeapps, changed);
    } catch (const EFileError&) {
      // A list that cannot be written keeps its entry as well.
    }
  }
  RefreshDesktopDatabases(data);
}

}  // namespace routemill
