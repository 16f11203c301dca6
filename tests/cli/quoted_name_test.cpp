/*
 * Checks how QuotedName shows a file name in a message: unchanged when each character can be
 * shown, otherwise as pieces the shell joins back into the same name. The locale decides which
 * bytes form letters, so the first test sets a UTF-8 one outside Windows and the second relies on
 * the C locale.
 */
#include "cli/quoted_name.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#ifndef _WIN32
#include "support/locale_scope.h"
#endif

namespace routemill {
namespace {

// In a UTF-8 locale, as the converter's texts always are on Windows.
TEST(QuotedName, NamesThatCouldTalkToTheTerminalAreQuotedAsTheShellReadsThem) {
#ifndef _WIN32
  const testing::LocaleScope utf8("de_DE.UTF-8");
#endif
  struct Case {
    const char* why;
    std::string name, shown;
  };
  // In "a\nrouted.trk" the plain parts stand in '...' and the line break between them in $'...'.
  // Bytes without a short escape become three octal digits, so 0x7F is \177. Some literals are
  // split because a hex escape would swallow a following b, d or e.
  const Case cases[] = {
      {"plain", "trips/a b.trk", "trips/a b.trk"},
      {"letters of the character set", "Stra\xC3\x9F" "e.trk", "Stra\xC3\x9F" "e.trk"},
      {"letters outside Latin-1", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x82\xAC.trk",
       "\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x82\xAC.trk"},
      {"a quote alone", "it's.trk", "it's.trk"},
      {"escape sequences and a bell", "evil\x1b]0;PWNED\a\x1b[1A\x1b[2K\rok.trk",
       "'evil'$'\\033'']0;PWNED'$'\\a\\033''[1A'$'\\033''[2K'$'\\r''ok.trk'"},
      {"a line break", "a\nrouted.trk", "'a'$'\\n''routed.trk'"},
      {"a tab", "a\tb", "'a'$'\\t''b'"},
      {"control first and last", "\x01x\x7f", "$'\\001''x'$'\\177'"},
      {"a C1 control", "a\xC2\x9B" "b", "'a'$'\\302\\233''b'"},
      {"invalid UTF-8", "a\xFF\xC3.trk", "'a'$'\\377\\303''.trk'"},
      {"a quote in a quoted name", "it's\n", "'it'\\''s'$'\\n'"},
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedName(c.name), c.shown) << c.why;
}

#ifndef _WIN32
// A program that has not chosen a locale runs in this one.
TEST(QuotedName, InTheCLocaleEveryByteAboveAsciiIsEscaped) {
  // Fails early if a locale set by an earlier test is still in force.
  ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  EXPECT_EQ(QuotedName("Stra\xC3\x9F" "e"), "'Stra'$'\\303\\237''e'");
  EXPECT_EQ(QuotedName("plain.trk"), "plain.trk");
}

#endif

}  // namespace
}  // namespace routemill
