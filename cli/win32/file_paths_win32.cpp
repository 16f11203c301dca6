#include <windows.h>

#include <string_view>
#include <system_error>

#include "cli/file_paths.h"
#include "platform/win32/long_path.h"
#include "platform/win32/wide_text.h"

namespace routemill {

std::filesystem::path FileSystemPath(const std::string& path) { return WidePath(path); }

std::string PathText(const std::filesystem::path& path) {
  std::wstring_view text = path.native();
  if (text.starts_with(L"\\\\?\\UNC\\")) return "\\\\" + Narrow(text.substr(8));
  if (text.starts_with(L"\\\\?\\")) text.remove_prefix(4);
  return Narrow(text);
}

namespace {

// Adds the regular files of the folder (a wide path ending in "\\") to files, each as below plus
// its name; false when the folder, or with recursive a subfolder, cannot be listed.
bool AddFilesOf(const std::wstring& folder, const std::filesystem::path& below, bool recursive,
                std::vector<std::filesystem::path>& files) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return false;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const DWORD attributes = found.dwFileAttributes;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      if (!(attributes & FILE_ATTRIBUTE_DEVICE)) files.push_back(below / name);
    } else if (recursive && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
               !AddFilesOf(folder + name + L"\\", below / name, recursive, files)) {
      ::FindClose(search);
      return false;  // as a subfolder that cannot be read fails std::filesystem's listing
    }
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return true;
}

}  // namespace

std::vector<std::filesystem::path> RegularFilesBelow(const std::filesystem::path& folder,
                                                     bool recursive) {
  std::wstring wide = LongForm(folder.native());
  if (!wide.ends_with(L'\\') && !wide.ends_with(L'/')) wide += L'\\';
  std::vector<std::filesystem::path> files;
  if (!AddFilesOf(wide, {}, recursive, files)) {
    throw std::filesystem::filesystem_error(
        "cannot list the folder", folder,
        std::error_code(static_cast<int>(::GetLastError()), std::system_category()));
  }
  return files;
}

}  // namespace routemill
