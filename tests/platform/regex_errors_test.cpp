/*
 * Checks the regular expression class by what it reports: the message for an expression that does
 * not compile, and the text or error that Replace gives. CompileError and ReplaceResult turn
 * ERegExpr into strings, so success and failure can stand in the same tables. The later tests hold
 * Replace to its bounds on matching effort and on result length.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <string>

#include "platform/errors.h"
#include "platform/regex.h"

namespace routemill {
namespace {

// Only ERegExpr is turned into text; an exception of another type escapes and fails the test.
std::string CompileError(const std::string& expression) {
  try {
    TRegExpr expr(expression);
  } catch (const ERegExpr& e) {
    return e.what();
  }
  return "(compiled)";
}

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(TRegExprCompile, EmptyExpressionIsNotAssigned) {
  EXPECT_EQ(CompileError(""), "TRegExpr(exec): Not Assigned Expression Property");
}

// These positions are offsets from 0: in "a)b" the bracket is at 1, in "x{3,1}" the closing brace
// is at 5. Where something is missing, the position is the end of the expression, 4 for "(abc".
TEST(TRegExprCompile, FaultsNameTheirPosition) {
  struct Case {
    std::string expression;
    const char* description;
    const char* suffix;
  };
  for (const Case& c : {
           Case{"(abc", "missing closing parenthesis", " (pos 4)"},
           Case{"a)b", "unmatched closing parenthesis", " (pos 1)"},
           Case{"ab[cd", "missing terminating ] for character class", " (pos 5)"},
           Case{"x{3,1}", "numbers out of order in {} quantifier", " (pos 5)"},
       }) {
    const std::string message = CompileError(c.expression);
    EXPECT_EQ(message, c.description + std::string(c.suffix)) << c.expression;
  }
}

// This position counts from 1, unlike those of the other compile faults: fourteen groups of three
// characters take 42, so the next bracket is number 43. Ten characters of uncounted brackets in
// front move it to 53. A named group counts like a plain one.
TEST(TRegExprCompile, AtMostFourteenGroups) {
  EXPECT_EQ(CompileError(Repeat("(a)", 14)), "(compiled)");
  EXPECT_EQ(CompileError("(?:x)\\(" + Repeat("(a)", 14) + "[(]"), "(compiled)");
  // The fifteenth opening bracket is the 43rd character.
  EXPECT_EQ(CompileError(Repeat("(a)", 15)), "too many brackets (pos 43)");
  // Escaped brackets, classes and non-capturing groups are not counted.
  EXPECT_EQ(CompileError("\\((?:x)[(]" + Repeat("(a)", 15)), "too many brackets (pos 53)");
  EXPECT_EQ(CompileError(Repeat("(a)", 14) + "(?<n>b)"), "too many brackets (pos 43)");
}

#ifndef _WIN32  // Windows cannot switch its code page to UTF-8 while a program runs
TEST(TRegExprCompile, Utf8PositionsCountCharacters) {
  // The name is copied because a later setlocale call may overwrite the string that the pointer
  // refers to.
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  const std::string message = CompileError("\xC3\xA4\xC3\xB6(bc");
  const std::string groups = CompileError("\xC3\xA4" + Repeat("(a)", 15));
  // The locale belongs to the whole process, so it is restored before the checks. Counted in
  // bytes, the positions would be 7 and 45 instead of 5 and 44.
  std::setlocale(LC_CTYPE, previous.c_str());
  EXPECT_EQ(message, "missing closing parenthesis (pos 5)");
  EXPECT_EQ(groups, "too many brackets (pos 44)");
}
#endif

// A run of n letters can be split among the nested repeats in 2^(n-1) ways, 16 for five letters,
// and the last character makes each of them fail. Without a limit the search would not end in
// useful time.
TEST(TRegExprExec, RunawayExpressionEndsWithAnError) {
  const TRegExpr runaway("(a+)+$");
  const std::string text = std::string(5000, 'a') + "b";
  EXPECT_THROW(runaway.Replace(text, "x"), ERegExpr);
  EXPECT_THROW(TRegExpr("(x*)*y|((a|aa)+)+$").Replace(std::string(200, 'a') + "!", ""), ERegExpr);
}

std::string ReplaceResult(const char* expression, const std::string& text,
                          const std::string& tmpl) {
  try {
    return TRegExpr(expression).Replace(text, tmpl);
  } catch (const ERegExpr& e) {
    return std::string("error: ") + e.what();
  }
}

TEST(TRegExprReplace, AResultBeyondSixtyFourKilobytesIsAnError) {
  const std::string too_long = "error: result too long";
  struct Case {
    const char* expression;
    std::string text;
    std::string tmpl;
    std::string expected;
  };
  // A result of exactly the limit passes and one character more fails. Two halves fill it, so the
  // hyphen in $1-$1 goes over. The first case would come to 200 MiB or more if it were built
  // whole.
  const std::string full(kMaxReplaceResult, 'a');
  const std::string half(kMaxReplaceResult / 2, 'b');
  for (const Case& c : {
           // An empty match at every position, each giving the whole template.
           Case{"x?", std::string(200, 'n'), std::string(1 << 20, 't'), too_long},
           Case{"^", "", full, full},
           Case{"^", "", full + "a", too_long},
           Case{"^", "c", full, too_long},            // the text after the match counts too
           Case{"z", full + "a", "", too_long},       // so does text that no match touches
           Case{"(.*)", half, "$1$1", half + half},   // groups fill the template
           Case{"(.*)", half, "$1-$1", too_long},
       }) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(ReplaceResult(c.expression, c.text, c.tmpl), c.expected);
  }
}

// Each search keeps to its own limit, but a rewrite searches from every position of the text.
TEST(TRegExprReplace, ARewriteAsAWholeEndsSoonWithAnError) {
  const std::string runaway = "error: match limit exceeded";
  // With its ending the name is four characters below the result limit, so the ordinary rules are
  // tested near full length without a size error.
  const std::string name = std::string(kMaxReplaceResult - 8, 'a') + ".trk";
  struct Case {
    const char* expression;
    std::string text;
    const char* tmpl;
    std::string expected;
  };
  // Without a b or c in the text, seventeen letters can be matched in 2^17 = 131072 ways before a
  // start position fails. Over nearly 5000 positions that is some 650 million tries, though a
  // single search stays moderate.
  for (const Case& c : {
           Case{"(?:(?:a|a){1,17}b)?", std::string(5000, 'a'), "x", runaway},
           Case{"(?:a|a){1,17}(?:b|c)", std::string(5000, 'a'), "x", runaway},
           // Long names with ordinary rules are rewritten as ever.
           Case{"^(.*)\\.trk", name, "$1.kml", name.substr(0, name.size() - 4) + ".kml"},
           Case{"a", name, "k", std::string(name.size() - 4, 'k') + ".trk"},
       }) {
    SCOPED_TRACE(c.expression);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ReplaceResult(c.expression, c.text, c.tmpl), c.expected);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
  }
}

}  // namespace
}  // namespace routemill
