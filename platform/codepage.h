#pragma once
// The system's ANSI code page: whether it is UTF-8, and conversion of its texts into UTF-8.
#include <string>
#include <string_view>

namespace routemill {

// The text converted from the system's code page to UTF-8. Bytes the code page does not define
// become U+FFFD. On POSIX the code page is the charset of the current LC_CTYPE locale; a UTF-8
// locale, and the plain C locale that declares no charset for bytes above 0x7F, pass the bytes on
// unchanged.
std::string AnsiToUtf8(std::string_view text);

// True when the system's code page is UTF-8, so that one character may take several bytes.
bool CodePageIsUtf8();

}  // namespace routemill
