// The code page of Windows: conversions through the system's tables for any code page, and the
// process's ANSI code page, which is 1252 where these tests run (Wine for English and German).
#include "platform/win32/codepage_win32.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "byte_strings.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/file_errors.h"
#include "platform/file_io.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

// Single-byte code pages (one with a byte for a combining accent), double-byte ones, UTF-8, and
// a number that names no code page.
TEST(CodePageToUtf16, EveryByteStringComesBackExactly) {
  for (const unsigned code_page :
       {1252u, 1251u, 1253u, 1258u, 932u, 936u, 949u, 950u, 65001u, 12345u}) {
    const std::string what = std::to_string(code_page);
    ExpectEveryRoundTripExact(
        what.c_str(), [&](std::string_view bytes) { return CodePageToUtf16(bytes, code_page); },
        [&](std::u16string_view text) { return Utf16ToCodePage(text, code_page); });
  }
}

// Texts that convert both ways: the bytes decode to the text and the text encodes to the bytes.
TEST(CodePageToUtf16, DecodesCharactersAndEscapesTheRest) {
  struct Case {
    unsigned code_page;
    std::string bytes;
    std::u16string text;
  };
  const Case cases[] = {
      {1252,
       "\xDC"
       "bersicht \x80 \x9F",
       u"Übersicht € Ÿ"},
      {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", u"Привет"},
      {1253, "\xC1\xE8 \xAA", u"\u0391\u03B8 \xDCAA"},       // AA is no character
      {1258, "a\xEC", u"a\u0301"},                           // not composed into U+00E1
      {932, "\x82\xA0 \xB1 \x81", u"\u3042 \uFF71 \xDC81"},  // a lead byte at the end
      {936, "\xC4\xE3 \x81 \x81", u"\u4F60 \xDC81 \xDC81"},
      {950, "\xA4\xA4\xFF", u"\u4E2D\xDCFF"},
      {65001, "\xE2\x82\xAC\xE2\x82 \xC0\x80", u"\u20AC\xDCE2\xDC82 \xDCC0\xDC80"},
      {12345, "\xC3\x9C", u"\xDCC3\xDC9C"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodePageToUtf16(c.bytes, c.code_page), c.text) << c.code_page << ": " << Hex(c.bytes);
    EXPECT_EQ(Utf16ToCodePage(c.text, c.code_page), c.bytes) << c.code_page << ": " << Hex(c.bytes);
  }
}

// Characters the code page cannot represent, also not by a look-alike of its own, and lone
// surrogates that stand for no byte become "?", one per character.
TEST(Utf16ToCodePage, UnrepresentableCharactersBecomeQuestionMarks) {
  struct Case {
    unsigned code_page;
    std::u16string text;
    std::string bytes;
  };
  const Case cases[] = {
      {1252, u"5 € \u0100 \u4F60 \U0001F600.", "5 \x80 ? ? ?."},
      {1252, u"a\xD800 \xDC7F \xDCFF", "a? ? \xFF"},
      {932, u"\u3042\u00E4", "\x82\xA0?"},
      {65001, u"a\xD800 \xDC7F \xDBFF", "a? ? ?"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf16ToCodePage(c.text, c.code_page), c.bytes) << c.code_page;
}

// The characters of code page 1252 for the bytes 80 to FF, as Windows defines them: 80 to 9F
// hold typographic characters, and the five bytes the code page leaves free stand for the C1
// controls of the same number; A0 to FF are the Latin-1 characters.
std::u16string Cp1252HighHalf() {
  std::u16string text =
      u"\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D"
      u"\u017D\u008F\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A"
      u"\u0153\u009D\u017E\u0178";
  for (char16_t c = 0xA0; c <= 0xFF; ++c) text += c;
  return text;
}

std::string HighHalfBytes() {
  std::string bytes;
  for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

TEST(AnsiCodePage, Is1252WithEveryByteACharacter) {
  ASSERT_EQ(::GetACP(), 1252u);
  EXPECT_FALSE(CodePageIsUtf8());
  const std::u16string text = Cp1252HighHalf();
  EXPECT_EQ(AnsiToUtf16(HighHalfBytes()), text);
  EXPECT_EQ(Utf16ToAnsi(text), HighHalfBytes());
  std::string utf8;
  for (const char16_t c : text) {  // every character of the half lies below U+0800
    if (c < 0x800 && c >= 0x80) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  EXPECT_EQ(AnsiToUtf8(HighHalfBytes()), utf8);
  EXPECT_EQ(Utf8ToAnsi(utf8), HighHalfBytes());
  EXPECT_EQ(Utf8ToAnsi("geöffnet 5 € \u0100"),
            "ge\xF6"
            "ffnet 5 \x80 ?");
}

// A file name in the code page reaches the system as the characters it stands for, and the error
// texts hold the path's bytes and German words in the code page.
TEST(AnsiCodePage, FileNamesAndErrorTexts) {
  ASSERT_EQ(::GetACP(), 1252u);
  const testing::TempDir folder;
  const std::string path = folder.Path("") +
                           "\xDC"
                           "bersicht \x80.trk";
  ASSERT_NO_THROW(WriteFileAtomically(path, "track"));
  EXPECT_EQ(ReadWholeFile(path), "track");
  EXPECT_EQ(std::filesystem::directory_iterator(folder.Root())->path().filename().wstring(),
            L"Übersicht €.trk");
  try {
    ReadWholeFile(path + "x");
    ADD_FAILURE() << "no error";
  } catch (const EFOpenError& error) {
    EXPECT_EQ(std::string(error.what()), "Datei \"" + path +
                                             "x\" kann nicht ge\xF6"
                                             "ffnet werden. " +
                                             FileErrorReasonText(TFileErrorReason::kFileNotFound));
  }
  try {
    RaiseCreateError(path, TFileOperation::kWrite, ERROR_DISK_FULL);
  } catch (const EFCreateError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Datei \"" + path +
                  "\" kann nicht erstellt werden. Auf dem Datentr\xE4ger ist nicht "
                  "gen\xFCgend Speicherplatz vorhanden");
  }
}

}  // namespace
}  // namespace routemill
