#pragma once
// Making arbitrary texts safe to stand in an XML 1.0 document in UTF-8. Every text that goes
// into a KML file passes through here.
#include <string>
#include <string_view>

namespace routemill {

// The text with every ill-formed UTF-8 sequence (each maximal ill-formed part) and every
// character that XML 1.0 forbids (C0 controls but TAB, LF and CR; U+FFFE; U+FFFF) replaced by
// U+FFFD. Well-formed allowed text comes back unchanged.
std::string XmlSafeUtf8(std::string_view text);

// Appends the text as element content: "&", "<" and ">" become entity references.
void AppendEscapedText(std::string& out, std::string_view text);

// Appends the text as CDATA content. A "]]>" inside it would end the section, so the section is
// closed after its "]]" and a new one opened for the ">": a reader gets the text back whole.
void AppendCdataText(std::string& out, std::string_view text);

}  // namespace routemill
