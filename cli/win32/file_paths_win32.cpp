/*
 * Converts paths to and from their wide long form, tests whether a path opens as a disk file, and
 * lists a folder's files. For the listing, RegularFilesBelow readies the folder and AddFilesOf
 * walks it depth first with two paths side by side: the wide one to search with, and the one
 * relative to the starting folder to report.
 */
#include <windows.h>

#include <string_view>
#include <system_error>

#include "cli/file_paths.h"
#include "platform/file_io.h"
#include "platform/win32/long_path.h"
#include "platform/win32/wide_text.h"

namespace routemill {

std::filesystem::path FileSystemPath(const std::string& path) { return WidePath(path); }

std::string PathText(const std::filesystem::path& path) {
  std::wstring_view text = path.native();
  // Tested before the shorter prefix, which this one begins with too: "\\?\UNC\server\share" loses
  // 8 characters and gets two backslashes back, giving "\\server\share".
  if (text.starts_with(L"\\\\?\\UNC\\")) return "\\\\" + Narrow(text.substr(8));
  if (text.starts_with(L"\\\\?\\")) text.remove_prefix(4);
  return Narrow(text);
}

std::optional<std::string> RegularFileProblem(const std::string& path) {
  const std::wstring wide = WidePath(path);
  // Folders are ruled out first because CreateFileW, opened without backup semantics, refuses them
  // with an access error that would hide the real reason.
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::string("not a regular file");
  }
  const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return SystemReason(static_cast<int>(::GetLastError()));
  // Pipes and devices such as NUL can be opened as well, but their type is not FILE_TYPE_DISK.
  const bool regular = ::GetFileType(file) == FILE_TYPE_DISK;
  ::CloseHandle(file);
  if (!regular) return std::string("not a regular file");
  return std::nullopt;
}

namespace {

// Adds the regular files of the folder (a wide path ending in "\\") to files, each as below plus
// its name, and an entry with the error for a folder that cannot be listed.
void AddFilesOf(const std::wstring& folder, const std::filesystem::path& below, bool recursive,
                std::vector<TListedFile>& files) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) {
    // The failure becomes an entry instead of ending the walk, so the caller's loop goes on to the
    // next folder.
    files.push_back(
        {below, std::error_code(static_cast<int>(::GetLastError()), std::system_category())});
    return;
  }
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const DWORD attributes = found.dwFileAttributes;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      if (!(attributes & FILE_ATTRIBUTE_DEVICE)) files.push_back({below / name, {}});
    } else if (recursive && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
      // Reparse points, such as junctions, are not entered: one that leads back to a parent would
      // make the recursion endless.
      AddFilesOf(folder + name + L"\\", below / name, recursive, files);
    }
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

}  // namespace

std::vector<TListedFile> RegularFilesBelow(const std::filesystem::path& folder, bool recursive) {
  std::wstring wide = LongForm(folder.native());
  // AddFilesOf appends "*" directly, so the separator must be there; a root such as "C:\" already
  // has it.
  if (!wide.ends_with(L'\\') && !wide.ends_with(L'/')) wide += L'\\';
  std::vector<TListedFile> files;
  AddFilesOf(wide, {}, recursive, files);
  return files;
}

}  // namespace routemill
