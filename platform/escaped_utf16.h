#pragma once
// Texts of any bytes in UTF-16 without loss, the ground of both code-page layers: a byte that is
// not valid in the code page stands alone as the surrogate U+DC00 + byte (only bytes from 0x80 up;
// an ASCII byte always stands for itself), and comes back as that byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace routemill::escaped_utf16 {

// What a character the code page cannot represent becomes.
inline constexpr char kDefaultCharacter = '?';

// The lone surrogate that stands for an invalid byte is kEscapeBase + byte.
inline constexpr char16_t kEscapeBase = 0xDC00;

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendUtf16(std::u16string& out, char32_t code_point);
void AppendUtf8(std::string& out, char32_t code_point);

// Decodes code-page bytes: an ASCII byte stands for itself; at any other byte decode_high(rest,
// out) appends the character that rest begins with and returns how many bytes it took, or 0 when
// no character begins there, and the byte is escaped.
template <typename DecodeHigh>
std::u16string DecodeEscaping(std::string_view text, DecodeHigh&& decode_high) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out += static_cast<char16_t>(byte);
      ++i;
    } else if (const std::size_t length = decode_high(text.substr(i), out)) {
      i += length;
    } else {
      out += static_cast<char16_t>(kEscapeBase + byte);
      ++i;
    }
  }
  return out;
}

// Encodes UTF-16 text: an escaped byte becomes that byte again, any other lone surrogate
// kDefaultCharacter; append(out, c) appends the bytes of every other character c.
template <typename Append>
std::string EncodeEscaping(std::u16string_view text, Append&& append) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = text[i++];
    if (IsHighSurrogate(c) && i < text.size() && IsLowSurrogate(text[i])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
    } else if (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF) {
      out += static_cast<char>(c - kEscapeBase);
      continue;
    } else if (IsSurrogate(c)) {
      out += kDefaultCharacter;
      continue;
    }
    append(out, c);
  }
  return out;
}

// Encodes into a code page: ASCII as itself, every other character through encode_high(c), which
// gives its bytes, or nullptr when the code page lacks it (then kDefaultCharacter).
template <typename EncodeHigh>
std::string EncodeCodePage(std::u16string_view text, EncodeHigh&& encode_high) {
  return EncodeEscaping(text, [&](std::string& out, char32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (const std::string* bytes = encode_high(c)) {
      out += *bytes;
    } else {
      out += kDefaultCharacter;
    }
  });
}

// The UTF-8 code page: well-formed sequences are characters, every other byte is escaped; an
// overlong form, an encoded surrogate, a code point above U+10FFFF or a cut-off sequence counts
// as ill-formed.
std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

// The text in UTF-8 with every escaped byte and every other lone surrogate as U+FFFD.
std::string ToValidUtf8(std::u16string_view text);

}  // namespace routemill::escaped_utf16
