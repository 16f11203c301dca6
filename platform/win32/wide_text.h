#pragma once
// Texts in the system's code page as the UTF-16 strings of the Windows functions, and back,
// without loss (platform/codepage.h).
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace routemill {

inline std::wstring Wide(std::string_view ansi) {
  const std::u16string text = AnsiToUtf16(ansi);
  return std::wstring(text.begin(), text.end());
}

inline std::string Narrow(std::wstring_view wide) {
  return Utf16ToAnsi(
      std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

}  // namespace routemill
