// The code page is the system's ANSI code page (GetACP), or UTF-8 for a program that chose it.
#include "platform/win32/codepage_win32.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/codepage.h"
#include "platform/escaped_utf16.h"

namespace routemill {
namespace {

using escaped_utf16::AppendUtf16;
using escaped_utf16::DecodeEscaping;
using escaped_utf16::EncodeCodePage;

// The characters of the bytes, as the system decodes them; nothing when it finds them invalid.
std::optional<std::u16string> SystemDecode(UINT code_page, std::string_view bytes) {
  wchar_t units[16];
  int count = ::MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(),
                                    static_cast<int>(bytes.size()), units, 16);
  // Some code pages take no flags; the check by encoding back then finds substitutes.
  if (count == 0 && ::GetLastError() == ERROR_INVALID_FLAGS) {
    count = ::MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()), units,
                                  16);
  }
  if (count <= 0) return std::nullopt;
  return std::u16string(units, units + count);
}

// The bytes of the UTF-16 units as the system encodes them, without best-fit substitutes.
std::optional<std::string> SystemEncode(UINT code_page, std::u16string_view text) {
  const auto* units = reinterpret_cast<const wchar_t*>(text.data());
  char bytes[32];
  BOOL defaulted = FALSE;
  int count =
      ::WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, units, static_cast<int>(text.size()),
                            bytes, sizeof bytes, nullptr, &defaulted);
  if (count == 0 && ::GetLastError() == ERROR_INVALID_PARAMETER) {
    // Code pages without these options; the caller checks by decoding back.
    defaulted = FALSE;
    count = ::WideCharToMultiByte(code_page, 0, units, static_cast<int>(text.size()), bytes,
                                  sizeof bytes, nullptr, nullptr);
  }
  if (count <= 0 || defaulted) return std::nullopt;
  return std::string(bytes, static_cast<std::size_t>(count));
}

// Conversion between one code page and UTF-16 that escapes the code page's invalid bytes.
//
// A byte sequence counts as one valid character only when encoding what it decodes to gives
// exactly these bytes again, and Encode encodes one character at a time. So
// Encode(Decode(bytes)) == bytes for any bytes. ASCII bytes always stand for themselves.
class CodePageCodec {
 public:
  explicit CodePageCodec(UINT code_page) : code_page_(code_page) {
    CPINFOEXW info{};
    if (::GetCPInfoExW(code_page, 0, &info)) longest_ = info.MaxCharSize;
    for (std::size_t i = 0; i < high_bytes_.size(); ++i) {
      const char byte = static_cast<char>(0x80 + i);
      high_bytes_[i] = Checked(std::string_view(&byte, 1));
    }
  }

  std::u16string Decode(std::string_view text) {
    return DecodeEscaping(text, [this](std::string_view rest, std::u16string& out) -> std::size_t {
      if (const auto& single = high_bytes_[static_cast<unsigned char>(rest[0]) - 0x80]) {
        out += *single;
        return 1;
      }
      for (std::size_t length = 2; length <= longest_ && length <= rest.size(); ++length) {
        if (const auto units = Checked(rest.substr(0, length))) {
          out += *units;
          return length;
        }
      }
      return 0;
    });
  }

  std::string Encode(std::u16string_view text) {
    return EncodeCodePage(text, [this](char32_t c) { return EncodeCharacter(c); });
  }

 private:
  // The bytes of one character above ASCII; nullptr when the code page cannot represent it.
  const std::string* EncodeCharacter(char32_t c) {
    auto [entry, added] = encoded_.try_emplace(c);
    if (added) {
      std::u16string units;
      AppendUtf16(units, c);
      std::optional<std::string> bytes = SystemEncode(code_page_, units);
      // Encoding back is only trusted when the bytes decode to the character again.
      if (bytes && !bytes->empty() && SystemDecode(code_page_, *bytes) == units)
        entry->second = std::move(bytes);
    }
    return entry->second ? &*entry->second : nullptr;
  }

  // What the sequence decodes to when it encodes back to exactly itself.
  std::optional<std::u16string> Checked(std::string_view sequence) {
    std::optional<std::u16string> units = SystemDecode(code_page_, sequence);
    if (!units || units->empty() || Encode(*units) != sequence) return std::nullopt;
    return units;
  }

  UINT code_page_;
  std::size_t longest_ = 1;                                    // bytes of the longest character
  std::array<std::optional<std::u16string>, 128> high_bytes_;  // each byte alone
  std::unordered_map<char32_t, std::optional<std::string>> encoded_;  // by character
};

// Runs use(codec) with the codec of the code page. The codecs are made once and shared, one
// caller at a time (a thread_local codec would be destroyed at thread exit, which statically
// linked MinGW programs do not survive).
template <typename Use>
auto WithCodec(UINT code_page, Use&& use) {
  static std::mutex mutex;
  static std::map<UINT, std::unique_ptr<CodePageCodec>> codecs;
  const std::lock_guard lock(mutex);
  std::unique_ptr<CodePageCodec>& codec = codecs[code_page];
  if (codec == nullptr) codec = std::make_unique<CodePageCodec>(code_page);
  return use(*codec);
}

std::atomic<bool> g_utf8_chosen{false};

UINT ProgramCodePage() { return g_utf8_chosen ? CP_UTF8 : ::GetACP(); }

}  // namespace

void UseUtf8CodePage() { g_utf8_chosen = true; }

std::string SystemToProgramCodePage(std::string_view text) {
  if (ProgramCodePage() == ::GetACP()) return std::string(text);
  return Utf16ToCodePage(CodePageToUtf16(text, ::GetACP()), ProgramCodePage());
}

std::u16string CodePageToUtf16(std::string_view text, unsigned code_page) {
  if (code_page == CP_UTF8) return escaped_utf16::FromUtf8(text);
  return WithCodec(code_page, [&](CodePageCodec& codec) { return codec.Decode(text); });
}

std::string Utf16ToCodePage(std::u16string_view text, unsigned code_page) {
  if (code_page == CP_UTF8) return escaped_utf16::ToUtf8(text);
  return WithCodec(code_page, [&](CodePageCodec& codec) { return codec.Encode(text); });
}

std::string AnsiToUtf8(std::string_view text) {
  if (CodePageIsUtf8()) return std::string(text);
  return escaped_utf16::ToValidUtf8(CodePageToUtf16(text, ProgramCodePage()));
}

std::u16string AnsiToUtf16(std::string_view text) { return CodePageToUtf16(text, ProgramCodePage()); }

std::string Utf16ToAnsi(std::u16string_view text) { return Utf16ToCodePage(text, ProgramCodePage()); }

std::string Utf8ToAnsi(std::string_view utf8) {
  if (CodePageIsUtf8()) return std::string(utf8);
  return Utf16ToCodePage(escaped_utf16::FromUtf8(utf8), ProgramCodePage());
}

bool CodePageIsUtf8() { return ProgramCodePage() == CP_UTF8; }

}  // namespace routemill
