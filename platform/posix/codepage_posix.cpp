#include <iconv.h>
#include <langinfo.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/codepage.h"
#include "platform/escaped_utf16.h"
#include "platform/posix/charset_posix.h"
#include "platform/text_helpers.h"

namespace routemill {
namespace {

using escaped_utf16::AppendUtf16;
using escaped_utf16::DecodeEscaping;
using escaped_utf16::EncodeCodePage;
using escaped_utf16::IsHighSurrogate;
using escaped_utf16::IsLowSurrogate;
using escaped_utf16::IsSurrogate;

// The longest byte sequence of one character that a multi-byte charset is searched for.
constexpr std::size_t kLongestSequence = 8;

// The charset of the locale the program selected; the library never changes it.
const char* LocaleCharset() { return ::nl_langinfo(CODESET); }

bool IsUtf8(const char* charset) {
  return charset != nullptr &&
         (std::strcmp(charset, "UTF-8") == 0 || std::strcmp(charset, "utf-8") == 0 ||
          std::strcmp(charset, "utf8") == 0);
}

bool PassesUnchanged(const char* charset) {
  return charset == nullptr || IsUtf8(charset) || std::strcmp(charset, "ANSI_X3.4-1968") == 0 ||
         std::strcmp(charset, "ASCII") == 0;
}

class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : handle_(::iconv_open(to, from)) {}
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
  ~IconvHandle() {
    if (valid()) ::iconv_close(handle_);
  }
  bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return handle_; }

 private:
  iconv_t handle_;
};

std::string ToUtf16Le(char32_t code_point) {
  std::u16string units;
  AppendUtf16(units, code_point);
  std::string bytes;
  for (const char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// The well-formed UTF-16 text that UTF-16LE bytes hold; nullopt when they hold none.
std::optional<std::u16string> FromUtf16Le(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::u16string units;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                   static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (!IsSurrogate(units[i])) continue;
    if (!IsHighSurrogate(units[i]) || i + 1 == units.size() || !IsLowSurrogate(units[i + 1]))
      return std::nullopt;
    ++i;
  }
  return units;
}

enum class Outcome { kComplete, kIncomplete, kInvalid };

// Converts the whole input from the initial state and flushes what the converter holds back (a
// charset that composes characters keeps the last one until it sees the next). A conversion that
// loses information counts as invalid.
Outcome ConvertAll(iconv_t converter, std::string_view input, std::string& output) {
  ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
  char buffer[128];
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  char* out = buffer;
  std::size_t out_left = sizeof buffer;
  const std::size_t lossy = ::iconv(converter, &in, &in_left, &out, &out_left);
  if (lossy == static_cast<std::size_t>(-1)) {
    return errno == EINVAL ? Outcome::kIncomplete : Outcome::kInvalid;
  }
  if (lossy != 0 || ::iconv(converter, nullptr, nullptr, &out, &out_left) != 0) {
    return Outcome::kInvalid;
  }
  output.assign(buffer, static_cast<std::size_t>(out - buffer));
  return Outcome::kComplete;
}

// Conversion between a charset iconv knows and UTF-16 that escapes the charset's invalid bytes.
//
// A byte sequence counts as one valid character only when encoding the characters it decodes to,
// one at a time, gives exactly these bytes again, and Encode encodes one character at a time. So
// Encode(Decode(bytes)) == bytes for any bytes; where the charset maps two sequences to the same
// character, or composes a character from several, the sequence the encoder does not produce is
// escaped. ASCII bytes always stand for themselves.
class CharsetCodec {
 public:
  explicit CharsetCodec(const char* charset)
      : charset_(charset), decoder_("UTF-16LE", charset), encoder_(charset, "UTF-16LE") {
    if (!valid()) return;
    for (std::size_t i = 0; i < high_bytes_.size(); ++i) {
      const char byte = static_cast<char>(0x80 + i);
      std::string decoded;
      HighByte& entry = high_bytes_[i];
      switch (ConvertAll(decoder_.get(), std::string_view(&byte, 1), decoded)) {
        case Outcome::kIncomplete:
          entry.kind = Kind::kLead;
          break;
        case Outcome::kComplete:
          if (auto units = CheckedUnits(decoded, std::string_view(&byte, 1))) {
            entry.kind = Kind::kCharacter;
            entry.units = std::move(*units);
          }
          break;
        case Outcome::kInvalid:
          break;
      }
    }
  }

  bool valid() const { return decoder_.valid() && encoder_.valid(); }
  const std::string& charset() const { return charset_; }

  std::u16string Decode(std::string_view text) {
    return DecodeEscaping(text, [this](std::string_view rest, std::u16string& out) -> std::size_t {
      const HighByte& entry = high_bytes_[static_cast<unsigned char>(rest[0]) - 0x80];
      if (entry.kind == Kind::kCharacter) {
        out += entry.units;
        return 1;
      }
      return entry.kind == Kind::kLead ? DecodeSequence(rest, out) : 0;
    });
  }

  std::string Encode(std::u16string_view text) {
    return EncodeCodePage(text, [this](char32_t c) { return EncodeCharacter(c); });
  }

 private:
  enum class Kind : std::uint8_t { kInvalid, kCharacter, kLead };
  struct HighByte {
    Kind kind = Kind::kInvalid;
    std::u16string units;  // what a kCharacter byte decodes to
  };

  // The bytes of one character above ASCII in the charset; nullptr when the charset cannot
  // represent it.
  const std::string* EncodeCharacter(char32_t c) {
    auto [entry, added] = encoded_.try_emplace(c);
    if (added) {
      std::string bytes;
      if (ConvertAll(encoder_.get(), ToUtf16Le(c), bytes) == Outcome::kComplete && !bytes.empty())
        entry->second = std::move(bytes);
    }
    return entry->second ? &*entry->second : nullptr;
  }

  // The UTF-16 text of decoded UTF-16LE bytes when it encodes back to exactly source.
  std::optional<std::u16string> CheckedUnits(std::string_view decoded, std::string_view source) {
    std::optional<std::u16string> units = FromUtf16Le(decoded);
    if (!units || units->empty() || Encode(*units) != source) return std::nullopt;
    return units;
  }

  // Decodes the multi-byte character at the start of text into out; returns its length, or 0
  // when text does not start with a valid one.
  std::size_t DecodeSequence(std::string_view text, std::u16string& out) {
    std::string decoded;
    for (std::size_t length = 2; length <= kLongestSequence && length <= text.size(); ++length) {
      const std::string_view sequence = text.substr(0, length);
      switch (ConvertAll(decoder_.get(), sequence, decoded)) {
        case Outcome::kIncomplete:
          continue;
        case Outcome::kInvalid:
          return 0;
        case Outcome::kComplete:
          if (auto units = CheckedUnits(decoded, sequence)) {
            out += *units;
            return length;
          }
          return 0;
      }
    }
    return 0;
  }

  std::string charset_;
  IconvHandle decoder_;
  IconvHandle encoder_;
  std::array<HighByte, 128> high_bytes_;
  std::unordered_map<char32_t, std::optional<std::string>> encoded_;  // by character
};

// The codec of the charset, kept for the next call on the same thread; nullptr when iconv does
// not know the charset.
CharsetCodec* CodecFor(const char* charset) {
  thread_local std::unique_ptr<CharsetCodec> codec;
  if (codec == nullptr || codec->charset() != charset)
    codec = std::make_unique<CharsetCodec>(charset);
  return codec->valid() ? codec.get() : nullptr;
}

}  // namespace

std::string CharsetToUtf8(std::string_view text, const char* charset) {
  IconvHandle converter("UTF-8", charset);
  if (!converter.valid()) return std::string(text);

  std::string result;
  result.resize(text.size() * 4 + 16);
  char* in = const_cast<char*>(text.data());
  size_t in_left = text.size();
  size_t filled = 0;
  while (in_left > 0) {
    char* out = result.data() + filled;
    size_t out_left = result.size() - filled;
    const size_t done = ::iconv(converter.get(), &in, &in_left, &out, &out_left);
    filled = result.size() - out_left;
    if (done != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      result.resize(result.size() * 2);
      continue;
    }
    // EILSEQ or a sequence cut off at the end: one replacement, then on after its first byte.
    if (result.size() - filled < kUtf8ReplacementCharacter.size()) result.resize(result.size() * 2);
    result.replace(filled, kUtf8ReplacementCharacter.size(), kUtf8ReplacementCharacter);
    filled += kUtf8ReplacementCharacter.size();
    ++in;
    --in_left;
  }
  result.resize(filled);
  return result;
}

std::u16string CharsetToUtf16(std::string_view text, const char* charset) {
  if (charset == nullptr || IsUtf8(charset)) return escaped_utf16::FromUtf8(text);
  CharsetCodec* codec = CodecFor(charset);
  return codec != nullptr ? codec->Decode(text) : escaped_utf16::FromUtf8(text);
}

std::string Utf16ToCharset(std::u16string_view text, const char* charset) {
  if (charset == nullptr || IsUtf8(charset)) return escaped_utf16::ToUtf8(text);
  CharsetCodec* codec = CodecFor(charset);
  return codec != nullptr ? codec->Encode(text) : escaped_utf16::ToUtf8(text);
}

std::string AnsiToUtf8(std::string_view text) {
  const char* charset = LocaleCharset();
  if (PassesUnchanged(charset)) return std::string(text);
  return CharsetToUtf8(text, charset);
}

std::u16string AnsiToUtf16(std::string_view text) {
  const char* charset = LocaleCharset();
  return PassesUnchanged(charset) ? escaped_utf16::FromUtf8(text) : CharsetToUtf16(text, charset);
}

std::string Utf16ToAnsi(std::u16string_view text) {
  const char* charset = LocaleCharset();
  return PassesUnchanged(charset) ? escaped_utf16::ToUtf8(text) : Utf16ToCharset(text, charset);
}

std::string Utf8ToAnsi(std::string_view utf8) {
  const char* charset = LocaleCharset();
  if (PassesUnchanged(charset)) return std::string(utf8);
  return Utf16ToCharset(escaped_utf16::FromUtf8(utf8), charset);
}

bool CodePageIsUtf8() { return IsUtf8(LocaleCharset()); }

}  // namespace routemill
