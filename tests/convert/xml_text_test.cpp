/*
 * Drives three XML text helpers with small tables. XmlSafeUtf8 returns a string with U+FFFD in
 * place of what XML 1.0 cannot hold. The two append helpers add to a string the caller passes, so
 * their results are checked on that whole string.
 */
#include "convert/xml_text.h"

#include <gtest/gtest.h>

#include <string>

namespace routemill {
namespace {

using namespace std::string_literals;
const std::string kFffd = "\xEF\xBF\xBD";

TEST(XmlSafeUtf8, ReplacesWhatXmlCannotHold) {
  struct Case {
    // Strings rather than char pointers, because one row holds a NUL at which a pointer's text
    // would end.
    std::string text, expected;
  };
  // Some literals are cut in two because a hex escape takes all hex digits that follow: \x01 with
  // a b behind it would become a single escape.
  const Case cases[] = {
      {"plain ASCII", "plain ASCII"},
      {"tab\tLF\nCR\r", "tab\tLF\nCR\r"},
      {"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"},  // ä € 😀
      {"\xC2\x85", "\xC2\x85"},  // C1 controls are allowed in XML 1.0
      {"a\x01"
       "b\x1F"
       "c\x0B",
       "a" + kFffd + "b" + kFffd + "c" + kFffd},
      {"a\0b"s, "a" + kFffd + "b"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF", kFffd + kFffd},  // U+FFFE, U+FFFF
      {"\xEF\xBF\xBD", kFffd},
      {"\xE4\xF6\xFC", kFffd + kFffd + kFffd},              // Latin-1 bytes
      {"\xC0\xAF", kFffd + kFffd},                          // overlong
      {"\xED\xA0\x80", kFffd + kFffd + kFffd},              // surrogate
      {"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},  // above U+10FFFF
      {"\xE2\x82", kFffd},                                  // cut off: one maximal part
      {"\xE2\x82x", kFffd + "x"},
      {"\xF0\x9F\x98", kFffd},
      {"\x80", kFffd},
  };
  for (const Case& c : cases) EXPECT_EQ(XmlSafeUtf8(c.text), c.expected) << c.text;
}

TEST(AppendEscapedText, EscapesMarkupCharactersOnly) {
  std::string out = "x";
  AppendEscapedText(out, "a&b<c>d\"e'f");
  EXPECT_EQ(out, "xa&amp;b&lt;c&gt;d\"e'f");
}

TEST(AppendCdataText, SplitsEveryEndMarker) {
  struct Case {
    std::string text, expected;
  };
  // A marker is cut after its brackets: ]] stays, ]]> closes the section, <![CDATA[ opens the next
  // and > lands there. In ]]]> the first bracket is plain text.
  const Case cases[] = {
      {"no marker ]] > ]>", "no marker ]] > ]>"},
      {"]]>", "]]]]><![CDATA[>"},
      {"a]]>b]]>c", "a]]]]><![CDATA[>b]]]]><![CDATA[>c"},
      {"]]]>", "]]]]]><![CDATA[>"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendCdataText(out, c.text);
    EXPECT_EQ(out, c.expected);
  }
}

}  // namespace
}  // namespace routemill
