#pragma once
// File names as the converter prints them: a name that could talk to the terminal is quoted.
#include <string>
#include <string_view>

namespace routemill {

// The name as it is when every character is one the terminal shows (valid in the locale's
// character set, LC_CTYPE, on Windows in UTF-8, and no control character: C0, DEL, U+0080 to U+009F). Else the name
// in the form of `ls --quoting-style=shell-escape`, which a POSIX shell reads back as the same
// bytes: shown runs in single quotes ('\'' for a quote), the other characters and bytes in
// $'...' runs as \a \b \t \n \v \f \r or three octal digits per byte, for example
// 'evil'$'\033'']0;x'. The result holds no control character.
std::string QuotedName(std::string_view name);

// The name always in quotes, as `ls --quoting-style=shell-escape-always` gives it: 'out/a.kml',
// 'it'\''s.kml', and where QuotedName quotes, its form. For a name inside a sentence.
std::string QuotedNameInQuotes(std::string_view name);

}  // namespace routemill
