/*
 * The POSIX side of the path functions, where a path's bytes pass unchanged, with a recursive walk
 * that collects files and errors in one list.
 */
#include "cli/file_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace routemill {

std::filesystem::path FileSystemPath(const std::string& path) { return path; }

std::string PathText(const std::filesystem::path& path) { return path.string(); }

std::optional<std::string> RegularFileProblem(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting on a pipe without a writer. The kind is then asked of
  // the descriptor, so the answer is about the very file that was opened.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string(std::strerror(errno));
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  if (!regular) return std::string("not a regular file");
  return std::nullopt;
}

namespace {

void AddFilesOf(const std::filesystem::path& top, const std::filesystem::path& folder,
                bool recursive, std::vector<TListedFile>& files) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  // An error from opening the folder or from stepping on ends this folder's loop only; entries
  // found before it stay in the list.
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const fs::directory_entry& entry = *entries;
    std::error_code kind;
    // Leaving links to folders alone keeps a link to a parent from sending the walk round in
    // circles.
    if (recursive && entry.is_directory(kind) && !entry.is_symlink(kind)) {
      AddFilesOf(top, entry.path(), recursive, files);
    } else if (entry.is_regular_file(kind)) {
      files.push_back({entry.path().lexically_relative(top), {}});
    }
  }
  // The top folder is given as an empty path, since lexically_relative would yield "." for it.
  if (error) files.push_back({folder == top ? fs::path() : folder.lexically_relative(top), error});
}

}  // namespace

std::vector<TListedFile> RegularFilesBelow(const std::filesystem::path& folder, bool recursive) {
  std::vector<TListedFile> files;
  AddFilesOf(folder, folder, recursive, files);
  return files;
}

}  // namespace routemill
