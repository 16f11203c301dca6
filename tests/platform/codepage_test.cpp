/*
 * Tests the conversions between bytes in a named charset or the current locale's code page and
 * UTF-8 or UTF-16, down to the German file error messages. The charset tests pass a converter
 * name; the Ansi tests select LC_CTYPE first, through a scoped object, and skip a locale that
 * cannot be selected. Decoding to UTF-16 must lose nothing, so an undecodable byte turns into a
 * lone low surrogate that encoding turns back into that byte. Table cases run mostly in both
 * directions, and the exhaustive ones go through the shared round-trip samples.
 */
#include "platform/codepage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <langinfo.h>
#include <stdlib.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/posix/charset_posix.h"
#include "byte_strings.h"
#include "support/locale_scope.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

TEST(CharsetToUtf8, ConvertsSingleByteCodePages) {
  EXPECT_EQ(CharsetToUtf8("K\xE4se \xFC", "ISO-8859-1"), "K\xC3\xA4se \xC3\xBC");
  EXPECT_EQ(CharsetToUtf8("\x80 5", "CP1252"), "\xE2\x82\xAC 5");  // euro sign
  EXPECT_EQ(CharsetToUtf8("", "CP1252"), "");
}

TEST(CharsetToUtf8, UndefinedBytesBecomeReplacementCharacters) {
  // The literal is split because b is a hex digit: unsplit, the escape would run on into it. Byte
  // 81 has no character in CP1252 and becomes U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(CharsetToUtf8("a\x81"
                          "b",
                          "CP1252"),
            "a\xEF\xBF\xBD"
            "b");
  // A sequence cut off at the end of the input gives a replacement character too, rather than
  // being dropped.
  EXPECT_EQ(CharsetToUtf8("x\xC3", "UTF-8"), "x\xEF\xBF\xBD");
}

// Each E9 byte becomes the two bytes C3 A9, so 100000 bytes in give 200000 out, and an output
// buffer sized like the input would not do.
TEST(CharsetToUtf8, LongTextGrowsTheOutput) {
  const std::string latin1(100000, '\xE9');
  std::string expected;
  for (int i = 0; i < 100000; ++i) expected += "\xC3\xA9";
  EXPECT_EQ(CharsetToUtf8(latin1, "ISO-8859-1"), expected);
}

// Switches LC_CTYPE for one scope and puts the former locale back. The name is copied into a
// string because a later setlocale call may overwrite the one it returned.
class LocaleGuard {
 public:
  explicit LocaleGuard(const char* name) : previous_(std::setlocale(LC_CTYPE, nullptr)) {
    // On failure setlocale returns null and leaves the locale unchanged, so a caller has to ask
    // ok() before relying on the new one.
    ok_ = std::setlocale(LC_CTYPE, name) != nullptr;
  }
  ~LocaleGuard() { std::setlocale(LC_CTYPE, previous_.c_str()); }
  bool ok() const { return ok_; }

 private:
  std::string previous_;
  bool ok_ = false;
};

TEST(AnsiToUtf8, UnicodeAndPlainLocalesPassBytesOn) {
  // Holds a valid UTF-8 pair and a lone E4, which is invalid UTF-8. Both must come through
  // untouched, where CharsetToUtf8 would put in a replacement character.
  const std::string bytes = "K\xC3\xA4se \xE4";
  for (const char* locale : {"C", "C.UTF-8"}) {
    LocaleGuard guard(locale);
    if (!guard.ok()) continue;
    EXPECT_EQ(AnsiToUtf8(bytes), bytes) << locale;
  }
}

// Charsets of both kinds: single bytes with undefined bytes, multi-byte ones (some with one byte
// sequence that decodes to two characters), and ones whose converter composes a letter with the
// accent that follows it (so that decoding the bytes as a whole would not give them back).
TEST(CharsetToUtf16, EveryByteStringComesBackExactly) {
  for (const char* charset : {"UTF-8", "ISO-8859-1", "CP1252", "KOI8-R", "GBK", "GB18030",
                              "BIG5-HKSCS", "EUC-JP", "SHIFT_JIS", "TCVN5712-1", "CP1258"}) {
    ExpectEveryRoundTripExact(
        charset, [&](std::string_view bytes) { return CharsetToUtf16(bytes, charset); },
        [&](std::u16string_view text) { return Utf16ToCharset(text, charset); });
  }
}

TEST(CharsetToUtf16, DecodesCharactersAndEscapesTheRest) {
  struct Case {
    const char* charset;
    std::string bytes;
    std::u16string text;
  };
  // A byte b that cannot be decoded becomes U+DC00 + b, so 81 gives DC81. In the GB18030 row the
  // first four bytes are U+10000; the 81 30 left over is incomplete, so 81 is escaped and 30 stays
  // the digit 0.
  const Case cases[] = {
      {"GBK", "\xC4\xE3 \x81 \x81", u"\u4F60 \xDC81 \xDC81"},
      {"GB18030", "\x90\x30\x81\x30\x81\x30", u"\U00010000\xDC81\x30"},
      // 88 62 decodes to E with circumflex and a combining macron, which encode otherwise
      {"BIG5-HKSCS", "\x88\x66\x88\x62", u"\u00CA\xDC88\x62"},
      {"TCVN5712-1", "a\xB3", u"a\u0301"},  // not composed into U+00E1
      {"UTF-8", "\xE2\x82\xAC\xE2\x82", u"\u20AC\xDCE2\xDC82"},
      {"no such charset", "\xC3\x9C\xFF", u"\u00DC\xDCFF"},  // read as UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharsetToUtf16(c.bytes, c.charset), c.text) << c.charset << ": " << Hex(c.bytes);
    // Encoding the expected text, not the decoder's result, keeps a decoding error from hiding an
    // encoding error.
    EXPECT_EQ(Utf16ToCharset(c.text, c.charset), c.bytes) << c.charset << ": " << Hex(c.bytes);
  }
}

// Locales the tests build for themselves (support/locale_scope.h), since a system need not have
// any but C.UTF-8 installed.
struct Locale {
  const char* name;
};
constexpr Locale kUtf8{"de_DE.UTF-8"};
constexpr Locale kLatin1{"de_DE.ISO-8859-1"};
constexpr Locale kCp1252{"de_DE.CP1252"};
constexpr Locale kLocales[] = {kUtf8, kLatin1, kCp1252};

TEST(CodePageLocaleTest, EveryByteStringComesBackExactly) {
  for (const Locale& locale : kLocales) {
    // AnsiToUtf16 and Utf16ToAnsi take no charset argument, so the locale must be selected before
    // they run and stay so until the loop body ends.
    testing::LocaleScope scope(locale.name);
    if (!scope.Selected()) continue;
    ExpectEveryRoundTripExact(
        locale.name, [](std::string_view bytes) { return AnsiToUtf16(bytes); },
        [](std::u16string_view text) { return Utf16ToAnsi(text); });
  }
}

// Texts that convert both ways: the bytes decode to the text and the text encodes to the bytes.
TEST(CodePageLocaleTest, DecodesAndEncodesTexts) {
  struct Case {
    Locale locale;
    std::string bytes;
    std::u16string text;
  };
  // Overlong forms, encoded surrogates and values above U+10FFFF are escaped byte by byte: C0 80
  // gives DCC0 DC80. Latin-1 has a character for every byte, so 80 is U+0080 there, while CP1252
  // leaves five bytes undefined and these are escaped. C3 9C under Latin-1 must stay two
  // characters and not be taken for UTF-8.
  const Case cases[] = {
      {kUtf8,
       "\xC3\x9C"
       "bersicht \xE2\x82\xAC \xF0\x9F\x98\x80",
       u"Übersicht € \U0001F600"},
      {kUtf8,
       "\xDC"
       "bersicht",
       u"\xDCDC"
       "bersicht"},
      {kUtf8, "\xC0\x80\xED\xA0\x80\xF4\x90\x80\x80",
       u"\xDCC0\xDC80\xDCED\xDCA0\xDC80\xDCF4\xDC90\xDC80\xDC80"},
      {kUtf8, "\xE2\x82 \xF0\x9F\x98", u"\xDCE2\xDC82 \xDCF0\xDC9F\xDC98"},
      {kLatin1,
       "\xDC"
       "bersicht \xE4\xF6\xFC\xDF",
       u"Übersicht äöüß"},
      {kLatin1, "\x80\x9F\xA0\xFF", u"\u0080\u009F\u00A0\u00FF"},
      {kLatin1, "\xC3\x9C", u"Ã\u009C"},
      {kCp1252,
       "\xDC"
       "bersicht \x80 \x9F",
       u"Übersicht € Ÿ"},
      {kCp1252, "\x81\x8D\x8F\x90\x9D", u"\xDC81\xDC8D\xDC8F\xDC90\xDC9D"},
  };
  for (const Case& c : cases) {
    testing::LocaleScope scope(c.locale.name);
    if (!scope.Selected()) continue;
    EXPECT_EQ(AnsiToUtf16(c.bytes), c.text) << c.locale.name << ": " << Hex(c.bytes);
    EXPECT_EQ(Utf16ToAnsi(c.text), c.bytes) << c.locale.name << ": " << Hex(c.bytes);
  }
}

// Characters the code page cannot represent and lone surrogates that stand for no byte become
// "?", one per character.
TEST(CodePageLocaleTest, UnrepresentableCharactersBecomeQuestionMarks) {
  struct Case {
    Locale locale;
    std::u16string text;
    std::string bytes;
  };
  // U+1F600 takes two UTF-16 units yet gives one question mark. Only DC80 to DCFF stand for bytes:
  // DCFF gives FF, but DC7F just below the range gives a question mark. U+0081 has no byte in
  // CP1252, since the undefined byte 81 decodes to DC81 instead.
  const Case cases[] = {
      {kLatin1, u"5 € \u4F60 \U0001F600.", "5 ? ? ?."},
      {kCp1252, u"5 € \u0081 \u2190.", "5 \x80 ? ?."},
      {kUtf8, u"a\xD800 \xDC7F \xDBFF", "a? ? ?"},
      {kLatin1, u"a\xD800 \xDC00 \xDCFF", "a? ? \xFF"},
  };
  for (const Case& c : cases) {
    testing::LocaleScope scope(c.locale.name);
    if (!scope.Selected()) continue;
    EXPECT_EQ(Utf16ToAnsi(c.text), c.bytes) << c.locale.name;
  }
}

TEST(CodePageLocaleTest, ProgramTextsReachTheCodePage) {
  struct Case {
    Locale locale;
    std::string utf8;
    std::string bytes;
  };
  // The same UTF-8 text gives three results: the euro sign stays as it is in UTF-8, is missing
  // from Latin-1 and is byte 80 in CP1252.
  const Case cases[] = {
      {kUtf8, "geöffnet 5 €", "geöffnet 5 €"},
      {kLatin1, "geöffnet 5 €",
       "ge\xF6"
       "ffnet 5 ?"},
      {kCp1252, "geöffnet 5 €",
       "ge\xF6"
       "ffnet 5 \x80"},
  };
  for (const Case& c : cases) {
    testing::LocaleScope scope(c.locale.name);
    if (!scope.Selected()) continue;
    EXPECT_EQ(Utf8ToAnsi(c.utf8), c.bytes) << c.locale.name;
  }
}

// The path keeps its bytes; the German words around it are in the code page.
TEST(CodePageLocaleTest, FileErrorsHoldThePathBytesAndTheTextInTheCodePage) {
  testing::LocaleScope scope(kLatin1.name);
  if (!scope.Selected()) return;
  const testing::TempDir folder;
  // DC is the Latin-1 byte for the capital U umlaut and is not valid UTF-8 before a b, so a path
  // treated as UTF-8 on its way into the message would show up as a difference.
  const std::string path = folder.Path(
      "\xDC"
      "bersicht.trk");
  try {
    ReadWholeFile(path);
    ADD_FAILURE() << "no error";
  } catch (const EFOpenError& error) {
    EXPECT_EQ(std::string(error.what()), "Datei \"" + path +
                                             "\" kann nicht ge\xF6"
                                             "ffnet werden. " +
                                             SystemErrorText(ENOENT));
    // Decoding the whole message at once shows that path and wording share one code page; a
    // mixture would garble one of the two.
    const std::u16string text = AnsiToUtf16(error.what());
    EXPECT_NE(text.find(u"/Übersicht.trk\" kann nicht geöffnet werden."), std::u16string::npos);
  }
  try {
    // Raising the error directly with ENOSPC tests the disk-full wording without having to fill a
    // disk.
    RaiseCreateError(path, TFileOperation::kWrite, ENOSPC);
  } catch (const EFCreateError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Datei \"" + path +
                  "\" kann nicht erstellt werden. Auf dem Datentr\xE4ger ist nicht "
                  "gen\xFCgend Speicherplatz vorhanden");
  }
}

}  // namespace
}  // namespace routemill
