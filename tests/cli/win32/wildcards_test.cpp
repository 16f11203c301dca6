// The converter's own wildcards on Windows, and tracks named in several spellings.
#include "cli/win32/wildcards.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/track_inputs.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(NameMatchesPattern, StarsAndQuestionMarksWithoutRegardToCase) {
  struct Case {
    const char16_t* name;
    const char16_t* pattern;
    bool matches;
  };
  // For "abcabd" and "*ab?" the star has to try again: stopping at the first "ab" leaves "abd"
  // over, so it takes "abc" and the question mark gets the d. In "abcab" nothing is left for the
  // question mark. A star may stand for no characters, as in ".trk", and letter case is also
  // ignored outside ASCII.
  const Case cases[] = {
      {u"a.trk", u"*.trk", true},      {u"A.TRK", u"*.trk", true},
      {u"track.Trk", u"*.TRK", true},  {u"a.trkx", u"*.trk", false},
      {u"a.trk.bak", u"*.trk", false}, {u".trk", u"*.trk", true},
      {u"ab.trk", u"?.trk", false},    {u"a.trk", u"?.trk", true},
      {u"Äpfel.trk", u"ä*", true},     {u"трек.trk", u"ТРЕК.*", true},
      {u"a.trk", u"*", true},          {u"abcabd", u"*ab?", true},
      {u"abcab", u"*ab?", false},      {u"a.trk", u"a.trk", true},
      {u"a", u"a*", true},             {u"", u"?", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameMatchesPattern(c.name, c.pattern), c.matches);
  }
}

TEST(IsWildcardPattern, OnlyInTheNamePart) {
  EXPECT_TRUE(IsWildcardPattern("*.trk"));
  EXPECT_TRUE(IsWildcardPattern("C:\\trips\\a?.trk"));
  EXPECT_TRUE(IsWildcardPattern("trips/*.TRK"));
  EXPECT_TRUE(IsWildcardPattern("C:*.trk"));
  EXPECT_FALSE(IsWildcardPattern("\\\\?\\C:\\trips\\a.trk"));
  EXPECT_FALSE(IsWildcardPattern("C:\\trips\\a.trk"));
}

// e.trkx is there because the system's own search can match *.trk through a file's short name,
// whose ending has three letters; the expected lists leave it out.
class ExpandWildcardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"b.trk", "A.TRK", "c.Trk", "e.trkx", "sub/d.trk"}) {
      testing::WriteFile(folder_.Path(name), "1, 2, 3.0, 4.0, 5, 6, 7, 8.0, 9");
    }
  }
  // Ends in a backslash, so a name or pattern can be appended directly.
  std::string Root() const { return folder_.Root().string() + "\\"; }

  testing::TempDir folder_;
};

// Matches stand where their pattern stood, and kept.trk stays between them although no such file
// exists. The star does not reach into sub. The folder part remains as typed and the name comes
// from the disk, so "SUB\?.TRK" gives "SUB\d.trk".
TEST_F(ExpandWildcardsTest, PatternsGiveTheirMatchesInNameOrderOtherArgumentsStay) {
  const TExpandedArguments expanded =
      ExpandWildcards({Root() + "*.trk", "kept.trk", Root() + "SUB\\?.TRK"});
  EXPECT_THAT(expanded.Paths, ElementsAre(Root() + "A.TRK", Root() + "b.trk", Root() + "c.Trk",
                                          "kept.trk", Root() + "SUB\\d.trk"));
  EXPECT_THAT(expanded.Unmatched, IsEmpty());
}

// The pattern moves to Unmatched and leaves nothing in Paths, so it is not taken for a file name
// later.
TEST_F(ExpandWildcardsTest, APatternWithoutMatchesIsNamed) {
  const TExpandedArguments expanded = ExpandWildcards({Root() + "x*.trk", Root() + "b.trk"});
  EXPECT_THAT(expanded.Paths, ElementsAre(Root() + "b.trk"));
  EXPECT_THAT(expanded.Unmatched, ElementsAre(Root() + "x*.trk"));
}

TEST_F(ExpandWildcardsTest, ATrackNamedInOtherLetterCaseIsTakenOnce) {
  const std::vector<TTrackInput> inputs =
      ListTrackInputs({Root() + "sub\\d.trk", Root() + "SUB\\D.TRK"}, false);
  // Stops the test before an element is read from a list of the wrong size.
  ASSERT_EQ(inputs.size(), 1u);
  // The first spelling is the one kept.
  EXPECT_EQ(inputs[0].Path, Root() + "sub\\d.trk");
}

}  // namespace
}  // namespace routemill
