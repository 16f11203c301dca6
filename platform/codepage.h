#pragma once
// The system's ANSI code page: whether it is UTF-8, and conversion of its texts into UTF-8 and
// UTF-16 and back.
#include <string>
#include <string_view>

namespace routemill {

// The text converted from the system's code page to UTF-8. Bytes the code page does not define
// become U+FFFD. On POSIX the code page is the charset of the current LC_CTYPE locale; a UTF-8
// locale, and the plain C locale that declares no charset for bytes above 0x7F, pass the bytes on
// unchanged.
std::string AnsiToUtf8(std::string_view text);

// The text decoded from the system's code page into UTF-16, without loss: each byte of a sequence
// the code page does not define comes back as the lone surrogate U+DC00 + byte (only bytes from
// 0x80 up; an ASCII byte always stands for itself). A UTF-8 code page (and on POSIX the plain C
// and ASCII locales, read as UTF-8) takes overlong forms, encoded surrogates, code points above
// U+10FFFF and cut-off sequences as undefined.
std::u16string AnsiToUtf16(std::string_view text);

// The text encoded in the system's code page. A lone surrogate U+DC80..U+DCFF becomes its byte
// again; any other lone surrogate, and a character the code page cannot represent, becomes "?".
// Utf16ToAnsi(AnsiToUtf16(bytes)) == bytes for every byte string.
std::string Utf16ToAnsi(std::u16string_view text);

// A UTF-8 text of the program's own (a message literal) in the system's code page; characters
// the code page cannot represent become "?". A code page that passes bytes on unchanged (see
// AnsiToUtf8) returns the text as it is.
std::string Utf8ToAnsi(std::string_view utf8);

// True when the system's code page is UTF-8, so that one character may take several bytes.
bool CodePageIsUtf8();

}  // namespace routemill
