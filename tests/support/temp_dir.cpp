/*
 * Makes a uniquely named folder for a test, clears it away afterwards, and reads and writes whole
 * files without changing a byte. Failing to make the folder or to write a file throws, while
 * errors during the clean-up are swallowed, as a destructor must not throw. The file helpers send
 * their string paths through FileSystemPath before they touch the disk.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace routemill::testing {

namespace fs = std::filesystem;

TempDir::TempDir(std::string_view name_prefix) {
  std::string pattern = (fs::temp_directory_path() / name_prefix).string() + "XXXXXX";
#ifdef _WIN32
  // No mkdtemp: names are drawn until one is new, and making the folder is what claims it.
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::mt19937 random{std::random_device{}()};
  // The bounds are inclusive: 36 characters and the NUL make a size of 37, so 35 is the last index
  // that may be drawn.
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0;; ++attempt) {
    for (std::size_t i = pattern.size() - 6; i < pattern.size(); ++i)
      pattern[i] = kLetters[letter(random)];
    std::error_code error;
    if (fs::create_directory(pattern, error)) break;
    // False without an error means that the folder already exists, so another name is drawn.
    // attempt starts at 0, so the 101st clash gives up.
    if (error || attempt == 100)
      throw std::runtime_error("cannot make a temporary folder " + pattern);
  }
#else
  // mkdtemp writes the chosen characters over the six X's, so pattern holds the real name
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder " + pattern);
#endif
  root_ = pattern;
}

TempDir::~TempDir() {
  // A test may have taken away the write access that removing the entries needs.
  std::error_code ignored;
  // The root comes first, because the iterator below could not list it without read access.
  fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (auto it = fs::recursive_directory_iterator(root_, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored)) {
#ifdef _WIN32
    // There a read-only file cannot be deleted.
    fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ignored);
#else
    // Each folder gets its access back before the iterator steps into it. Links are left out,
    // since permissions follows them and would change a target outside the folder.
    if (it->is_directory(ignored) && !it->is_symlink(ignored))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
#endif
  }
  fs::remove_all(root_, ignored);
}

std::string TempDir::Path(std::string_view name) const {
#ifdef _WIN32
  std::string path = root_.string() + '\\';
  for (const char c : name) path += c == '/' ? '\\' : c;
  return path;
#else
  // name has to be relative: an absolute path would replace root_ instead of being appended.
  return (root_ / name).string();
#endif
}

std::vector<std::string> TempDir::Entries() const {
  std::vector<std::string> names;
  // The iterator's order is unspecified, hence the sort.
  for (const auto& entry : fs::directory_iterator(root_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

fs::path FileSystemPath(const std::string& path) {
#ifdef _WIN32
  // A code page string never needs more UTF-16 units than it has bytes, so this size is enough and
  // is cut to the real length below.
  std::wstring wide(path.size(), L'\0');
  const int length = ::MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()),
                                           wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(length));
  return wide;
#else
  return path;
#endif
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ignored;
  if (!fs::is_regular_file(FileSystemPath(path), ignored)) return std::nullopt;
  std::ifstream in(FileSystemPath(path), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const fs::path folder = FileSystemPath(path).parent_path();
  std::error_code ignored;
  // An error here needs no handling of its own: the file then cannot be opened, and the check at
  // the end throws.
  if (!folder.empty()) fs::create_directories(folder, ignored);
  std::ofstream out(FileSystemPath(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write error that shows up only then is still seen by the
  // check.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace routemill::testing
