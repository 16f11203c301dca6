#pragma once
// The throw-away folder of a test and the whole-file helpers for looking at exact bytes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace routemill::testing {

// A fresh folder in the system's temporary folder, its name made of name_prefix and six random
// characters; removed with everything in it when the object goes, also folders left without
// write access.
class TempDir {
 public:
  explicit TempDir(std::string_view name_prefix = "routemill-");
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& Root() const { return root_; }
  // The path of name inside the folder; a "/" in name separates folders.
  std::string Path(std::string_view name) const;
  std::vector<std::string> Entries() const;  // the names directly inside, sorted

 private:
  std::filesystem::path root_;
};

// The file system's path for a path as the program spells it: on Windows its bytes are in the
// ANSI code page, as the program's own paths are (not in UTF-8, as std::filesystem would take
// them).
std::filesystem::path FileSystemPath(const std::string& path);

// The bytes of the whole file; nothing when there is no regular file to read.
std::optional<std::string> ReadFile(const std::string& path);

// Makes the file hold exactly these bytes, and the folders above it when they are missing. Throws
// std::runtime_error when it cannot.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace routemill::testing
