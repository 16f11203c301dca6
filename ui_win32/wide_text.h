#pragma once
// The one crossing between the byte strings of the core (the system's ANSI code page) and the
// UTF-16 texts of the Win32 controls and dialogs. The program's own literals (captions, the colour
// names) are UTF-8 and cross through FromUtf8.
#include <windows.h>

#include <string>
#include <string_view>

namespace routemill {

namespace wide_text_detail {

inline std::wstring Decode(UINT code_page, std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(code_page, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(code_page, 0, text.data(), size, wide.data(), length);
  return wide;
}

}  // namespace wide_text_detail

// A text of the core as the controls show it.
inline std::wstring FromAnsi(std::string_view text) {
  return wide_text_detail::Decode(CP_ACP, text);
}

// A text of a control as the core holds it; a character the code page lacks becomes "?".
inline std::string ToAnsi(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

// A UTF-8 literal of the program.
inline std::wstring FromUtf8(std::string_view text) {
  return wide_text_detail::Decode(CP_UTF8, text);
}

// The whole text of a window or control.
inline std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace routemill
