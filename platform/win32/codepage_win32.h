#pragma once
// Conversion between a Windows code page and UTF-16 through the system's tables, without loss.
#include <string>
#include <string_view>

namespace routemill {

// The text decoded from the code page into UTF-16. A byte sequence counts as a character only
// when the system decodes it and encodes the result to exactly these bytes again; each byte of
// any other sequence becomes U+DC00 + byte. ASCII bytes always stand for themselves. Code page
// 65001 is decoded as UTF-8 by the same rule; a code page the system does not know has no
// characters above ASCII.
std::u16string CodePageToUtf16(std::string_view text, unsigned code_page);

// The inverse: U+DC80..U+DCFF standing alone become their bytes; other lone surrogates and
// characters the code page cannot represent (also not by a best-fit neighbour) become "?".
// For every byte string b, Utf16ToCodePage(CodePageToUtf16(b, cp), cp) == b.
std::string Utf16ToCodePage(std::u16string_view text, unsigned code_page);

// From now on the program's code page, in which its texts are held, is UTF-8 instead of the
// system's ANSI code page, so that every file name the system gives fits (the command-line
// converter's choice; the window keeps the system's). Call it first, before any text is
// converted.
void UseUtf8CodePage();

// Bytes of a file in the system's ANSI code page (the window's settings file) in the program's
// code page; unchanged when the two are the same.
std::string SystemToProgramCodePage(std::string_view text);

}  // namespace routemill
