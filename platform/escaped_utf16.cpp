/*
 * Converts between UTF-8 and UTF-16, keeping invalid bytes as lone surrogates on the way in.
 * FromUtf8 and ToUtf8 leave the scanning and escaping to the header's templates and supply only
 * the step for a whole character. ToValidUtf8 scans for itself, because it replaces lone
 * surrogates instead of turning them back into bytes.
 */
#include "platform/escaped_utf16.h"

#include "platform/text_helpers.h"

namespace routemill::escaped_utf16 {

void AppendUtf16(std::u16string& out, char32_t code_point) {
  if (code_point < 0x10000) {
    out += static_cast<char16_t>(code_point);
  } else {
    // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give D83D DE00.
    code_point -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (code_point >> 10));
    out += static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
  }
}

void AppendUtf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    // U+20AC splits into 2, 0x02 and 0x2C, giving the bytes E2 82 AC.
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

std::u16string FromUtf8(std::string_view text) {
  return DecodeEscaping(text, [](std::string_view rest, std::u16string& out) {
    const std::size_t length = Utf8SequenceLength(rest);
    // A 0 makes DecodeEscaping escape this one byte and go on with the next.
    if (length == 0) return length;
    // The shift leaves the lead byte's payload bits: mask 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t code_point = static_cast<unsigned char>(rest[0]) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
      code_point = (code_point << 6) | (static_cast<unsigned char>(rest[i]) & 0x3F);
    AppendUtf16(out, code_point);
    return length;
  });
}

std::string ToUtf8(std::u16string_view text) {
  return EncodeEscaping(text, [](std::string& out, char32_t c) { AppendUtf8(out, c); });
}

std::string ToValidUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = text[i++];
    // Pairs must be tested first, since each half alone also passes IsSurrogate.
    if (IsHighSurrogate(c) && i < text.size() && IsLowSurrogate(text[i])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
    } else if (IsSurrogate(c)) {
      out += kUtf8ReplacementCharacter;
      continue;
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace routemill::escaped_utf16
