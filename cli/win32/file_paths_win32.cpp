#include <string_view>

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

}  // namespace routemill
