#pragma once
// The one crossing between the byte strings of the core (the system's ANSI code page) and the
// UTF-16 texts of the Win32 controls and dialogs, through the platform layer's lossless form. The
// program's own literals (captions, the colour names) are UTF-8 and cross through FromUtf8.
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32/wide_text.h"

namespace routemill {

// A text of the core as the controls show it. Lossless: a byte that is not valid in the code page
// travels as a lone surrogate and comes back as the same byte.
inline std::wstring FromAnsi(std::string_view text) { return Wide(text); }

// A text of a control as the core holds it; a character the code page lacks becomes "?".
inline std::string ToAnsi(std::wstring_view text) { return Narrow(text); }

// A UTF-8 literal of the program.
inline std::wstring FromUtf8(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

// The whole text of a window or control.
inline std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace routemill
