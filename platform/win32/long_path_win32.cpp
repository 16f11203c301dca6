/*
 * Converts paths for the Windows file functions: WidePath leaves short ones as they are and sends
 * longer ones through FullWidePath before LongForm, which only adds a prefix and so needs an
 * absolute path.
 */
#include "platform/win32/long_path.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace routemill {
namespace {

// CreateDirectoryW takes MAX_PATH less the room of an 8.3 name.
constexpr std::size_t kLongestPlainPath = MAX_PATH - 12;
constexpr std::wstring_view kLongPrefix = L"\\\\?\\";

}  // namespace

std::wstring FullWidePath(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;
    // When the buffer is too small, the length returned counts the closing NUL too: a
    // 300-character path gives 301 first, then 300 in the second round.
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);
  }
}

std::wstring LongForm(std::wstring full_path) {
  if (full_path.size() < kLongestPlainPath || full_path.starts_with(kLongPrefix)) return full_path;
  if (full_path.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full_path.substr(2);
  return std::wstring(kLongPrefix) + full_path;
}

std::wstring WidePath(std::string_view path) {
  std::wstring wide = Wide(path);
  if (wide.size() < kLongestPlainPath || wide.starts_with(kLongPrefix)) return wide;
  return LongForm(FullWidePath(wide));  // also turns "/" into "\", which the long form does not take
}

}  // namespace routemill
