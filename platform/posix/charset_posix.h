#pragma once
// Charset conversion through iconv.
#include <string>
#include <string_view>

namespace routemill {

// The text converted from the named charset to UTF-8; a byte sequence the charset does not define
// becomes U+FFFD and the conversion goes on after its first byte. An unknown charset leaves the
// text unchanged.
std::string CharsetToUtf8(std::string_view text, const char* charset);

// The text decoded from the named charset into UTF-16; each byte of a sequence the charset does
// not define (or that does not encode back to the same bytes) becomes U+DC00 + byte. ASCII bytes
// always stand for themselves. UTF-8 and an unknown charset are decoded as UTF-8.
std::u16string CharsetToUtf16(std::string_view text, const char* charset);

// The inverse of CharsetToUtf16: U+DC80..U+DCFF standing alone become their bytes; other lone
// surrogates and characters the charset cannot represent become "?". For every byte string b,
// Utf16ToCharset(CharsetToUtf16(b, charset), charset) == b.
std::string Utf16ToCharset(std::u16string_view text, const char* charset);

}  // namespace routemill
