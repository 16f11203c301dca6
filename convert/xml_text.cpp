/*
 * Cleans and escapes text for XML in two separate steps: XmlSafeUtf8 builds a new string sequence
 * by sequence, while the two Append functions work byte by byte, add to the end of out and check
 * no encoding, so cleaning is left to their caller.
 */
#include "convert/xml_text.h"

#include <cstddef>

#include "platform/text_helpers.h"

namespace routemill {
namespace {

// Takes one whole well-formed sequence, never an empty one: its first byte is read unchecked.
bool IsForbiddenInXml(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  if (sequence.size() == 1) return lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r';
  // U+FFFE and U+FFFF are EF BF BE and EF BF BF.
  return sequence.size() == 3 && lead == 0xEF && static_cast<unsigned char>(sequence[1]) == 0xBF &&
         static_cast<unsigned char>(sequence[2]) >= 0xBE;
}

}  // namespace

std::string XmlSafeUtf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    std::size_t bad_length = 0;
    // Length 0 marks an ill-formed start; bad_length must then be above 0, or the loop would not
    // end.
    const std::size_t length = Utf8SequenceLength(text, &bad_length);
    if (length == 0) {
      result += kUtf8ReplacementCharacter;
      text.remove_prefix(bad_length);
      continue;
    }
    const std::string_view sequence = text.substr(0, length);
    if (IsForbiddenInXml(sequence)) {
      result += kUtf8ReplacementCharacter;
    } else {
      result += sequence;
    }
    text.remove_prefix(length);
  }
  return result;
}

void AppendEscapedText(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
}

void AppendCdataText(std::string& out, std::string_view text) {
  constexpr std::string_view kEnd = "]]>";
  for (auto end = text.find(kEnd); end != std::string_view::npos; end = text.find(kEnd)) {
    // For "a]]>b" end is 1: "a]]" goes out, the section is reopened, and ">b" is left to search.
    out += text.substr(0, end + 2);
    out += "]]><![CDATA[";
    text.remove_prefix(end + 2);
  }
  out += text;
}

}  // namespace routemill
