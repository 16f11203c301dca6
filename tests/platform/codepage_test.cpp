#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/posix/charset_posix.h"

namespace routemill {
namespace {

TEST(CharsetToUtf8, ConvertsSingleByteCodePages) {
  EXPECT_EQ(CharsetToUtf8("K\xE4se \xFC", "ISO-8859-1"), "K\xC3\xA4se \xC3\xBC");
  EXPECT_EQ(CharsetToUtf8("\x80 5", "CP1252"), "\xE2\x82\xAC 5");  // euro sign
  EXPECT_EQ(CharsetToUtf8("", "CP1252"), "");
}

TEST(CharsetToUtf8, UndefinedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(CharsetToUtf8("a\x81"
                          "b",
                          "CP1252"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(CharsetToUtf8("x\xC3", "UTF-8"), "x\xEF\xBF\xBD");
}

TEST(CharsetToUtf8, LongTextGrowsTheOutput) {
  const std::string latin1(100000, '\xE9');
  std::string expected;
  for (int i = 0; i < 100000; ++i) expected += "\xC3\xA9";
  EXPECT_EQ(CharsetToUtf8(latin1, "ISO-8859-1"), expected);
}

class LocaleGuard {
 public:
  explicit LocaleGuard(const char* name) : previous_(std::setlocale(LC_CTYPE, nullptr)) {
    ok_ = std::setlocale(LC_CTYPE, name) != nullptr;
  }
  ~LocaleGuard() { std::setlocale(LC_CTYPE, previous_.c_str()); }
  bool ok() const { return ok_; }

 private:
  std::string previous_;
  bool ok_ = false;
};

TEST(AnsiToUtf8, UnicodeAndPlainLocalesPassBytesOn) {
  const std::string bytes = "K\xC3\xA4se \xE4";
  for (const char* locale : {"C", "C.UTF-8"}) {
    LocaleGuard guard(locale);
    if (!guard.ok()) continue;
    EXPECT_EQ(AnsiToUtf8(bytes), bytes) << locale;
  }
}

}  // namespace
}  // namespace routemill
