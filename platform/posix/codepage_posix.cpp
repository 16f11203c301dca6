#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/posix/charset_posix.h"

namespace routemill {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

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
  explicit IconvHandle(const char* charset) : handle_(::iconv_open("UTF-8", charset)) {}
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

}  // namespace

std::string CharsetToUtf8(std::string_view text, const char* charset) {
  IconvHandle converter(charset);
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
    if (result.size() - filled < kReplacementCharacter.size()) result.resize(result.size() * 2);
    result.replace(filled, kReplacementCharacter.size(), kReplacementCharacter);
    filled += kReplacementCharacter.size();
    ++in;
    --in_left;
  }
  result.resize(filled);
  return result;
}

std::string AnsiToUtf8(std::string_view text) {
  const char* charset = LocaleCharset();
  if (PassesUnchanged(charset)) return std::string(text);
  return CharsetToUtf8(text, charset);
}

bool CodePageIsUtf8() { return IsUtf8(LocaleCharset()); }

}  // namespace routemill
