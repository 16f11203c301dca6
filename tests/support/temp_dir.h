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
  std::string Path(std::string_view name) const { return (root_ / name).string(); }
  std::vector<std::string> Entries() const;  // the names directly inside, sorted

 private:
  std::filesystem::path root_;
};

// The bytes of the whole file; nothing when there is no regular file to read.
std::optional<std::string> ReadFile(const std::string& path);

// Makes the file hold exactly these bytes, and the folders above it when they are missing. Throws
// std::runtime_error when it cannot.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace routemill::testing
