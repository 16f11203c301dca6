/*
 * Checks how TRegExpr searches a text and rewrites its matches from a template, mostly through
 * tables of expression, text, template and expected result. ExpectReplacements builds a TRegExpr
 * for each row and calls Replace; the template forms share one expression with twelve groups
 * instead, and Exec is called directly with a match object that is used again. What counts as one
 * character depends on LC_CTYPE, which belongs to the whole process, so the UTF-8 tests switch it
 * in a fixture that puts it back for the test that expects single bytes.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/regex.h"

namespace routemill {
namespace {

struct ReplaceCase {
  const char* expression;
  std::string text;
  const char* tmpl;
  std::string expected;
};

void ExpectReplacements(std::initializer_list<ReplaceCase> cases) {
  for (const ReplaceCase& c : cases) {
    // EXPECT_EQ lets the remaining rows run after a mismatch, so the message has to name the row.
    EXPECT_EQ(TRegExpr(c.expression).Replace(c.text, c.tmpl), c.expected)
        << "expression " << c.expression << " text " << c.text << " template " << c.tmpl;
  }
}

TEST(TRegExprReplace, EveryMatchLeftToRight) {
  ExpectReplacements({
      {"\\.trk", "a.trk.trk", ".kml", "a.kml.kml"},
      {"b", "abcb", "X", "aXcX"},
      {"aa", "aaaaa", "X", "XXa"},  // matches never overlap
      {"z", "abc", "-", "abc"},
      {"\\.trk", "a.trk.trk", "", "a"},
      {"^(.*)\\.trk", "my.trk.files.trk", "$1.kml", "my.trk.files.kml"},
      {"^(.*?)\\.trk", "my.trk.files.trk", "$1.kml", "my.kml.files.trk"},
  });
}

TEST(TRegExprReplace, MatchingModes) {
  ExpectReplacements({
      {"trk", "TRK trk", "x", "TRK x"},  // letter case counts
      {"a.b", "a\nb", "X", "X"},         // "." takes line breaks
      {"^a", "aaa", "", "aa"},           // "^" only at the text's beginning
      {"^b", "a\nb", "X", "a\nb"},       // ... not after a line break
      {"a$", "a\na", "X", "a\nX"},       // "$" only at the text's end
      {"a$", "ba\n", "X", "ba\n"},       // ... not before a final line break
      {"[0-9]{2}", "12345", "<$&>", "<12><34>5"},
  });
}

// After an empty match one character is copied and the search goes on behind it; otherwise it
// would find the same place forever. With "x*" on "xab" the match "x" gives one "-", then the
// empty matches before "a", before "b" and at the end give one each: "--a-b-".
TEST(TRegExprReplace, EmptyMatchesMoveOnByOneCharacter) {
  ExpectReplacements({
      {"x*", "abc", "-", "-a-b-c-"},
      {"x*", "xab", "-", "--a-b-"},
      {"x*", "", "-", "-"},
      {"$", "abc", "!", "abc!"},
      {"\\b", "ab cd", "|", "|ab| |cd|"},
  });
}

TEST(TRegExprTemplate, Forms) {
  // Group n holds the nth letter, so the result shows which group was taken: "$12" gives "l",
  // while group 1 followed by a "2" would give "a2".
  const TRegExpr twelve("(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)");
  const std::string text = "abcdefghijkl";
  struct Case {
    const char* tmpl;
    const char* expected;
  };
  // An unclosed "${" is plain text, but a later "$" still counts: "${1$2" keeps "${1" and then
  // puts in group 2, "b".
  for (const Case& c : {
           Case{"$12", "l"},
           Case{"${1}2", "a2"},
           Case{"$012", "l"},
           Case{"$0", "abcdefghijkl"},
           Case{"$&", "abcdefghijkl"},
           Case{"${&}", "abcdefghijkl"},
           Case{"${}", "abcdefghijkl"},
           Case{"${12}${11}", "lk"},
           Case{"[$13]", "[]"},  // group the expression lacks
           Case{"[$15]", "[]"},
           Case{"[$99999999999999999999999]", "[]"},
           Case{"\\$1", "$1"},
           Case{"\\\\$1", "\\a"},
           Case{"\\n", "n"},
           Case{"x\\", "x\\"},
           Case{"${1", "${1"},
           Case{"${1$2", "${1b"},
           Case{"${x}", "${x}"},
           Case{"${&", "${&"},
           Case{"$x", "$x"},
           Case{"a$", "a$"},
           Case{"$$1", "$a"},
           Case{"", ""},
       }) {
    EXPECT_EQ(twelve.Replace(text, c.tmpl), c.expected) << "template " << c.tmpl;
  }
}

TEST(TRegExprTemplate, GroupWithoutPartGivesNothing) {
  ExpectReplacements({
      {"(a)|(b)", "ab", "[$1|$2]", "[a|][|b]"},
      {"^track([0-9]{4})([0-9]{2})([0-9]{2})_([0-9]{1,8})\\.trk", "track20090315_74213.trk",
       "$3.$2.$1 $4$5", "15.03.2009 74213"},
  });
}

#ifndef _WIN32  // Windows cannot switch its code page to UTF-8 while a program runs
// Switches the C library's character type to UTF-8 for one test and back.
class Utf8Locale : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because a later setlocale call may overwrite the returned buffer. It is
    // set before the possible skip, since TearDown runs after a skipped SetUp too.
    previous_ = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  }
  void TearDown() override { std::setlocale(LC_CTYPE, previous_.c_str()); }

 private:
  std::string previous_;
};

TEST_F(Utf8Locale, CharactersAreWholeSequences) {
  ExpectReplacements({
      {"x*",
       "\xC3\xA4"
       "b",
       "-", "-\xC3\xA4-b-"},
      {"x*", "\xE2\x82\xAC", "-", "-\xE2\x82\xAC-"},
      {".", "\xC3\xA4\xC3\xB6", "<$&>", "<\xC3\xA4><\xC3\xB6>"},
      {"^(.)", "\xC3\xA4x", "$1$1", "\xC3\xA4\xC3\xA4x"},
  });
}

// An invalid byte is stepped over as one unit and copied, but "." does not match it.
TEST_F(Utf8Locale, InvalidBytesPassThrough) {
  ExpectReplacements({
      {"x*",
       "a\xFF"
       "b",
       "-", "-a-\xFF-b-"},
      {"x*", "\xC3", "-", "-\xC3-"},
      {".",
       "a\xFF"
       "b",
       "_", "_\xFF_"},
      {"\\.trk", "\xE4\xF6.trk", ".kml", "\xE4\xF6.kml"},
  });
}

#endif

TEST(TRegExprReplace, SingleByteCodePageStepsByByte) {
  // The test program runs in the C locale, whose characters are single bytes (on Windows in
  // code page 1252).
  ExpectReplacements({
      {"x*", "\xC3\xA4", "-", "-\xC3-\xA4-"},
      {".", "\xC3\xA4", "<$&>", "<\xC3><\xA4>"},
  });
}

TEST(TRegExprExec, SearchesFromAnOffsetWithGroups) {
  const TRegExpr expr("([a-z]+)([0-9])?");
  TRegExprMatch match;
  ASSERT_TRUE(expr.Exec("12ab3 cd", 0, match));
  EXPECT_EQ(match.Start(), 2u);
  EXPECT_EQ(match.End(), 5u);
  EXPECT_EQ(match.Group(1), "ab");
  EXPECT_EQ(match.Group(2), "3");
  // The match object still holds "3" as group 2 from the first search; "cd" has no digit, so that
  // group must be gone afterwards.
  ASSERT_TRUE(expr.Exec("12ab3 cd", 5, match));
  EXPECT_EQ(match.Group(0), "cd");
  EXPECT_FALSE(match.HasGroup(2));
  EXPECT_FALSE(match.HasGroup(15));
  // 8 is the text's length and 9 lies beyond it; both must simply report no match.
  EXPECT_FALSE(expr.Exec("12ab3 cd", 8, match));
  EXPECT_FALSE(expr.Exec("12ab3 cd", 9, match));
}

}  // namespace
}  // namespace routemill
