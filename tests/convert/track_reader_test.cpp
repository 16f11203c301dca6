/*
 * Checks the path from a track file's bytes to its points: reading the file, splitting it into
 * lines and selecting the records that count. Lines and points refer to the text rather than
 * copying it, so each test keeps that text alive while it looks at them. The tables fix the exact
 * treatment of repeats, null positions and damaged lines, and the last test repeats the selection
 * on recorded tracks.
 */
#include "convert/track_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using namespace std::string_literals;

// Turns the views into strings of their own, which can be compared with the expected lists.
std::vector<std::string> Texts(const TTrackLineList& views) { return {views.begin(), views.end()}; }

// Joins longitude, latitude and height. The height is the field chosen by the mode, so one text
// shows both the selection and the choice.
std::vector<std::string> PointTexts(const TTrackPoints& points) {
  std::vector<std::string> texts;
  for (const TTrackPoint& p : points)
    texts.push_back(std::string(p.Longitude) + "," + std::string(p.Latitude) + "," +
                    std::string(p.Height));
  return texts;
}

TEST(SplitTrackLines, LineBreaks) {
  struct Case {
    // A std::string and not a C string, because some cases hold a byte 0 in the middle.
    std::string text;
    std::vector<std::string> lines;
  };
  // A break ends a line rather than starting one, so "a\n" is one line and "a\n\n" two. CR LF is
  // taken as a pair, which makes "a\r\r\nb" three lines. The byte order mark stays in the first
  // line. Its literal is split before "a" because the letter would otherwise be read as a further
  // digit of the escape \xBF.
  const std::vector<Case> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two breaks
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\n", {"a", ""}},
      {"a\nb\0c\nd"s, {"a", "b"}},  // a byte 0 ends the text
      {"\0a\n"s, {}},
      {"\xEF\xBB\xBF"
       "a\n",
       {"\xEF\xBB\xBF"
        "a"}},
  };
  for (const Case& c : cases)
    EXPECT_THAT(Texts(SplitTrackLines(c.text)), ElementsAreArray(c.lines)) << c.text;
}

// Lines ended by CR alone, in a number large enough to show trouble with long files of this kind.
TEST(SplitTrackLines, ManyCarriageReturnOnlyLines) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += std::to_string(i) + "\r";
  const auto lines = SplitTrackLines(text);
  ASSERT_EQ(lines.size(), 20000u);
  EXPECT_EQ(lines.back(), "19999");
}

TEST(ReadTrackLines, ReadsTheFileBytesAsTheyAre) {
  testing::TempDir folder;
  const std::string path = folder.Path("t.trk");
  // The bytes E4 F6 are not valid UTF-8 and must come through unconverted. The byte 0 after "y"
  // ends the text, so "z" is not seen.
  testing::WriteFile(path, "x\r\n\xE4\xF6\r\ny\0z\r\n"s);
  TTrackLines read = ReadTrackLines(path);
  // With 12 bytes the text is short enough for common std::string implementations to store it
  // inside the object, where a move would change its address. The views must hold even then.
  TTrackLines moved = std::move(read);  // the views stay valid in the moved-to object
  EXPECT_THAT(Texts(moved.Lines), ElementsAre("x", "\xE4\xF6", "y"));

  testing::WriteFile(path, "");
  // An empty file is no error; it just has no lines.
  EXPECT_TRUE(ReadTrackLines(path).Lines.empty());
}

TEST(ReadTrackLines, MissingFileRaisesOpenErrorWithFullPath) {
  testing::TempDir folder;
  const std::string path = folder.Path("gone.trk");
  try {
    ReadTrackLines(path);
    // Reached only when nothing was thrown. An exception of another type is not caught here and
    // fails the test as well.
    FAIL() << "no error";
  } catch (const EFOpenError& error) {
    EXPECT_THAT(error.what(), HasSubstr(path));
  }
}

// The fields used are 2 time, 3 longitude, 4 latitude, 5 altitude, 6 speed and 9 satellites.
const std::string kRecord = "12, 345, 8.123456, 50.123456, 120.5, 36, 7, 1.25, 9";
// Differs from kRecord only in its altitude, which equals the height that the clamped mode writes.
const std::string kZeroAltitude = "12, 345, 8.123456, 50.123456, 0, 36, 7, 1.25, 9";

TEST(SelectTrackPoints, RepeatNullAndNonMatchingLines) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    THeightMode mode;
    std::vector<std::string> points;
  };
  using enum THeightMode;
  // A record is a repeat when its longitude, latitude and altitude equal the previous point's
  // longitude, latitude and height, as texts. With hmSpeed that height is the speed: after 36, a
  // record of altitude 36 is skipped although its own speed is 99. With hmClamped it is 0, so only
  // records of altitude 0 can repeat. A line that does not fit the format clears the previous
  // point, while a null position leaves it. Null means exactly "0.000000" twice; "-0.000000" is a
  // position.
  const std::vector<Case> cases = {
      {"altitude", {kRecord}, hmAltitude, {"8.123456,50.123456,120.5"}},
      {"speed", {kRecord}, hmSpeed, {"8.123456,50.123456,36"}},
      {"clamped", {kRecord}, hmClamped, {"8.123456,50.123456,0"}},
      {"repeat skipped by altitude", {kRecord, kRecord}, hmAltitude, {"8.123456,50.123456,120.5"}},
      {"clamped compares the altitude with 0",
       {kRecord, kRecord},
       hmClamped,
       {"8.123456,50.123456,0", "8.123456,50.123456,0"}},
      {"clamped repeat with altitude 0",
       {kZeroAltitude, kZeroAltitude},
       hmClamped,
       {"8.123456,50.123456,0"}},
      {"speed compares the altitude with the previous speed",
       {kRecord, "1, 2, 8.123456, 50.123456, 36, 99, 7, 1.25, 9"},
       hmSpeed,
       {"8.123456,50.123456,36"}},
      {"speed: another altitude is new",
       {kRecord, "1, 2, 8.123456, 50.123456, 37, 99, 7, 1.25, 9"},
       hmSpeed,
       {"8.123456,50.123456,36", "8.123456,50.123456,99"}},
      {"speed: same altitude as before is new",
       {kRecord, kRecord},
       hmSpeed,
       {"8.123456,50.123456,36", "8.123456,50.123456,36"}},
      {"non-matching line makes the next equal record new",
       {kRecord, "garbage", kRecord},
       hmAltitude,
       {"8.123456,50.123456,120.5", "8.123456,50.123456,120.5"}},
      {"empty line between equal records",
       {kRecord, "", kRecord},
       hmClamped,
       {"8.123456,50.123456,0", "8.123456,50.123456,0"}},
      {"null position skipped", {"1, 2, 0.000000, 0.000000, 5, 6, 7, 8.5, 9"}, hmAltitude, {}},
      {"one null coordinate is a position",
       {"1, 2, 0.000000, 4.5, 5, 6, 7, 8.5, 9", "1, 2, 3.5, 0.000000, 5, 6, 7, 8.5, 9"},
       hmAltitude,
       {"0.000000,4.5,5", "3.5,0.000000,5"}},
      {"almost null is a position",
       {"1, 2, -0.000000, 0.000000, 5, 6, 7, 8.5, 9", "1, 2, 0.00000, 0.000000, 5, 6, 7, 8.5, 9",
        "1, 2, 0.000000, 0.0000000, 5, 6, 7, 8.5, 9"},
       hmAltitude,
       {"-0.000000,0.000000,5", "0.00000,0.000000,5", "0.000000,0.0000000,5"}},
      {"a null line leaves the previous position in place",
       {kRecord, "1, 2, 0.000000, 0.000000, 5, 6, 7, 8.5, 9", kRecord},
       hmAltitude,
       {"8.123456,50.123456,120.5"}},
      {"texts copied unchanged",
       {"1, 2, -08.10, -123.50000000, -0120.5000, 0036.000000, 7, 1.25, 99"},
       hmAltitude,
       {"-08.10,-123.50000000,-0120.5000"}},
      {"unusable lines",
       {" " + kRecord, "12, 345, 8.123456,\t50.123456, 120.5, 36, 7, 1.25, 9",
        "12, 345, 8.123456, 50.123456, 120.5, 36, 7, 1.25",
        "12, 345, 1234.5, 50.123456, 120.5, 36, 7, 1.25, 9", "\xEF\xBB\xBF" + kRecord},
       hmClamped,
       {}},
      {"three digits before either dot, text after field 9",
       {"12, 345, 8.123456, 123.5, 120.5, 36, 7, 1.25, 9, 10, 11",
        "12, 345, 8.123456, 50.123456, 121.5, 36, 7, 1.25, 123",
        "12, 345, 151.209300, -33.868800, 58, 36, 7, 1.25, 9"},
       hmAltitude,
       {"8.123456,123.5,120.5", "8.123456,50.123456,121.5", "151.209300,-33.868800,58"}},
  };
  for (const Case& c : cases) {
    // Views of the strings in the case, which live as long as the table.
    const TTrackLineList lines(c.lines.begin(), c.lines.end());
    EXPECT_THAT(PointTexts(SelectTrackPoints(lines, c.mode)), ElementsAreArray(c.points)) << c.what;
  }
}

// The writers of times, filters and segments read the record's other fields from the point:
// those of the line the point came from, whatever the height mode.
TEST(SelectTrackPoints, PointsCarryTheOtherFieldsOfTheirLine) {
  const TTrackLineList lines = {kRecord, "1, 235959, 3.5, 4.5, -5, 6.25, 7, 8.5, 0"};
  // With hmSpeed the height is the speed, so the altitudes checked below can only come from their
  // own field.
  const TTrackPoints points = SelectTrackPoints(lines, THeightMode::hmSpeed);
  ASSERT_EQ(points.size(), 2u);
  // The time stays as written: "345" is neither filled up to six digits nor checked here.
  EXPECT_THAT((std::vector<std::string_view>{points[0].Time, points[0].Altitude, points[0].Speed,
                                              points[0].Satellites}),
              ElementsAre("345", "120.5", "36", "9"));
  EXPECT_THAT((std::vector<std::string_view>{points[1].Time, points[1].Altitude, points[1].Speed,
                                              points[1].Satellites}),
              ElementsAre("235959", "-5", "6.25", "0"));
}

TEST(SelectTrackPoints, SameRecordsWhateverTheLineBreaks) {
  const std::string second = "1, 2, 3.5, 4.5, 5, 6, 7, 8.5, 9";
  const std::vector<std::string> expected = {"8.123456,50.123456,120.5", "3.5,4.5,5"};
  for (const std::string br : {"\n", "\r", "\r\n"}) {
    // Named, not passed as a temporary, because the lines and points refer to it.
    const std::string text = kRecord + br + second + br;
    const auto lines = SplitTrackLines(text);
    EXPECT_THAT(PointTexts(SelectTrackPoints(lines, THeightMode::hmAltitude)),
                ElementsAreArray(expected));
  }
  const std::string text = kRecord + "\n\r" + second;
  const auto lines = SplitTrackLines(text);
  // LF CR makes an empty line between the records. It clears the previous point, which changes
  // nothing here because the two records differ.
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_THAT(PointTexts(SelectTrackPoints(lines, THeightMode::hmAltitude)),
              ElementsAreArray(expected));
}

// One track read in one height mode, with the number of points expected and a few of them to
// compare.
struct FixtureCase {
  const char* file;
  THeightMode mode;
  std::size_t count;
  // The index counts selected points, not lines of the file: null positions and repeats have no
  // index.
  std::vector<std::pair<std::size_t, std::string>> some_points;  // index and text
};

TEST(SelectTrackPoints, RealTracks) {
  using enum THeightMode;
  // track20080703_173036: 41 records, no repeats, no null positions.
  // A_20080712_100501: 23 records, the first two null; the damaged longitude 29.44372 and
  // latitude 343.262108 still fit the record's shape.
  const std::vector<FixtureCase> cases = {
      {"track20080703_173036.trk",
       hmAltitude,
       41,
       {{0, "3.198270,43.330235,236.6"}, {40, "3.198205,43.330257,212.9"}}},
      {"track20080703_173036.trk",
       hmSpeed,
       41,
       {{0, "3.198270,43.330235,0.0926"}, {14, "3.198282,43.330257,0.463"}}},
      {"track20080703_173036.trk",
       hmClamped,
       41,
       {{1, "3.198265,43.330242,0"}, {40, "3.198205,43.330257,0"}}},
      {"A_20080712_100501.trk",
       hmAltitude,
       21,
       {{0, "2.944362,43.262117,295.28"},
        {16, "29.44372,43.262108,270.05"},
        {19, "2.944372,343.262108,195.8"},
        {20, "2.944372,43.262108,248.75"}}},
      {"A_20080712_100501.trk",
       hmSpeed,
       21,
       {{13, "2.944370,43.262108,0"}, {20, "2.944372,43.262108,0.07408"}}},
      {"A_20080712_100501.trk",
       hmClamped,
       21,
       {{0, "2.944362,43.262117,0"}, {12, "2.944370,43.262108,0"}}},
  };
  for (const FixtureCase& c : cases) {
    // Kept in a variable for the whole round, since the selected points refer to its text.
    const TTrackLines track = ReadTrackLines(std::string(ROUTEMILL_FIXTURES_DIR) + "/" + c.file);
    const auto points = PointTexts(SelectTrackPoints(track.Lines, c.mode));
    // Has to stop the test on a wrong count, because the indexes below are used without a check.
    ASSERT_EQ(points.size(), c.count) << c.file;
    for (const auto& [index, text] : c.some_points) EXPECT_EQ(points[index], text) << c.file;
  }
}

}  // namespace
}  // namespace routemill
