#pragma once
// The freedesktop.org launcher and MIME package through which the desktop opens .trk files.
#include <string>

namespace routemill {

inline constexpr char kTrackMimeType[] = "application/x-trk";
inline constexpr char kDesktopId[] = "routemill-trk.desktop";
inline constexpr char kDesktopIconName[] = "routemill-trk";
// The track-file icon, under a name of this program's own: a type's generic icon name
// (application-x-trk) may be another program's file.
inline constexpr char kTrackIconName[] = "routemill-trk-file";

// One Exec argument in double quotes, with ", `, $ and \ escaped and % doubled.
std::string QuotedExecArgument(const std::string& argument);

// The Exec line's value as the entry file holds it, escapes for the string type included:
// "<exe>" auto %f (automatic) or "<exe>" %f (plain).
std::string DesktopExecValue(const std::string& executable_path, bool automatic);

// The whole launcher file: hidden from menus, for the .trk MIME type only.
std::string DesktopEntryText(const std::string& executable_path, bool automatic);

// The shared-mime-info package that maps *.trk to the MIME type and names the track icon.
std::string MimePackageText();

}  // namespace routemill
