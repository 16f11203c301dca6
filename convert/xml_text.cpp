#include "convert/xml_text.h"

#include <cstddef>
#include <cstdint>

namespace routemill {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
  return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when it is
// ill-formed; then *bad_length is the length of its maximal ill-formed part (at least 1).
std::size_t SequenceLength(std::string_view text, std::size_t* bad_length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    *bad_length = 1;
    return 0;
  }
  std::size_t good = 1;
  while (good < length && good < text.size() &&
         IsContinuation(byte(good), good == 1 ? low : 0x80, good == 1 ? high : 0xBF)) {
    ++good;
  }
  if (good == length) return length;
  *bad_length = good;
  return 0;
}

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
    const std::size_t length = SequenceLength(text, &bad_length);
    if (length == 0) {
      result += kReplacementCharacter;
      text.remove_prefix(bad_length);
      continue;
    }
    const std::string_view sequence = text.substr(0, length);
    if (IsForbiddenInXml(sequence)) {
      result += kReplacementCharacter;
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
    out += text.substr(0, end + 2);
    out += "]]><![CDATA[";
    text.remove_prefix(end + 2);
  }
  out += text;
}

}  // namespace routemill
