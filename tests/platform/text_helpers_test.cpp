#include "platform/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace routemill {
namespace {

TEST(TextHelpers, TrimsOnlyTheGivenCharactersAtTheEnds) {
  struct Case {
    std::string_view text;
    std::string_view blanks;
    std::string_view left, right, both;
  };
  const Case cases[] = {
      {"  a b  ", " ", "a b  ", "  a b", "a b"},
      {" \t\va\v\t ", " \t\v", "a\v\t ", " \t\va", "a"},
      {" \t\va\v\t ", " \t", "\va\v\t ", " \t\va\v", "\va\v"},
      {"\r\n x \n", " \t\r\n", "x \n", "\r\n x", "x"},
      {"   ", " ", "", "", ""},
      {"", " ", "", "", ""},
      {"x", "", "x", "x", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(TrimmedLeft(c.text, c.blanks), c.left);
    EXPECT_EQ(TrimmedRight(c.text, c.blanks), c.right);
    EXPECT_EQ(Trimmed(c.text, c.blanks), c.both);
  }
}

TEST(TextHelpers, LetterCaseCountsForAsciiLettersOnly) {
  EXPECT_TRUE(EqualIgnoringCase("LastFiles", "lastfiles"));
  EXPECT_TRUE(EqualIgnoringCase("", ""));
  EXPECT_FALSE(EqualIgnoringCase("kml", "kmlp"));
  EXPECT_FALSE(EqualIgnoringCase("\xC4", "\xE4"));  // Latin-1 A and a umlaut
  EXPECT_FALSE(EqualIgnoringCase("@", "`"));        // 0x40 and 0x60 are no letters
  EXPECT_FALSE(EqualIgnoringCase("[", "{"));
  EXPECT_EQ(AsciiUpper('_'), '_');
  EXPECT_EQ(AsciiLower('Z'), 'z');
  EXPECT_EQ(AsciiUpper('z'), 'Z');
}

TEST(TextHelpers, Utf8SequencesAndTheirMaximalIllFormedParts) {
  struct Case {
    std::string_view text;
    std::size_t length;      // 0: ill-formed
    std::size_t ill_formed;  // its maximal ill-formed part
  };
  const Case cases[] = {
      {"a", 1, 0},
      {"\xC3\xA4x", 2, 0},
      {"\xE2\x82\xAC", 3, 0},
      {"\xF0\x9F\x98\x80", 4, 0},
      {"\xF4\x8F\xBF\xBF", 4, 0},  // U+10FFFF
      {"\xED\x9F\xBF", 3, 0},      // U+D7FF, just below the surrogates
      {"\x80", 0, 1},              // a continuation byte alone
      {"\xC0\xAF", 0, 1},          // overlong, never valid as a lead
      {"\xC1\xBF", 0, 1},
      {"\xF5\x80\x80\x80", 0, 1},  // above U+10FFFF as a lead
      {"\xFF", 0, 1},
      {"\xE0\x80\x80", 0, 1},      // overlong three bytes
      {"\xE0\xA0", 0, 2},          // cut short
      {"\xED\xA0\x80", 0, 1},      // a surrogate
      {"\xF0\x8F\xBF\xBF", 0, 1},  // overlong four bytes
      {"\xF4\x90\x80\x80", 0, 1},  // above U+10FFFF
      {"\xF0\x9F\x98", 0, 3},      // cut short
      {"\xF0\x9F\x98x", 0, 3},
      {"\xC3x", 0, 1},
  };
  for (const Case& c : cases) {
    std::size_t ill_formed = 0;
    EXPECT_EQ(Utf8SequenceLength(c.text, &ill_formed), c.length)
        << ::testing::PrintToString(c.text);
    EXPECT_EQ(ill_formed, c.ill_formed) << ::testing::PrintToString(c.text);
    EXPECT_EQ(Utf8SequenceLength(c.text), c.length);
  }
  EXPECT_EQ(kUtf8ReplacementCharacter, "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8SequenceLength(kUtf8ReplacementCharacter), 3u);
}

}  // namespace
}  // namespace routemill
