#pragma once
// Charset conversion through iconv.
#include <string>
#include <string_view>

namespace routemill {

// The text converted from the named charset to UTF-8; a byte sequence the charset does not define
// becomes U+FFFD and the conversion goes on after its first byte. An unknown charset leaves the
// text unchanged.
std::string CharsetToUtf8(std::string_view text, const char* charset);

}  // namespace routemill
