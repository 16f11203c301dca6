#pragma once
// Paths of any length for the Windows functions: beyond MAX_PATH a path only reaches the file
// system in its "\\?\" form, which the system takes as it is (no "." and ".." parts, no "/").
#include <string>
#include <string_view>

namespace routemill {

// The full form of a wide path, as the system resolves it against the current folder (the path
// itself when the system cannot).
std::wstring FullWidePath(const std::wstring& path);

// The full path in "\\?\C:\..." or "\\?\UNC\server\share\..." form when it is too long for the
// plain form (a folder's path then also needs room for a file name), else unchanged.
std::wstring LongForm(std::wstring full_path);

// The wide path of a path in the program's code page, in the form LongForm gives.
std::wstring WidePath(std::string_view path);

}  // namespace routemill
