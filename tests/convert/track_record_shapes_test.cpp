// A remembered shape gives what matching the line itself gives: the same answer, and groups in the
// line at hand, whatever lines came before.
#include "convert/track_record_shapes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace routemill {
namespace {

auto AllGroups(const TTrackRecordGroups& g) {
  return std::tie(g.Longitude, g.Latitude, g.Altitude, g.Speed, g.Time, g.Satellites);
}

// Matches each line with both, as a block holds them: one after the other, then bytes 0. Returns
// the number of records.
int ExpectSameAsMatcher(const std::vector<std::string>& lines, TTrackRecordShapes& shapes) {
  std::string text;
  std::vector<std::size_t> starts;
  for (const std::string& line : lines) {
    starts.push_back(text.size());
    text += line + "\r\n";
  }
  text.append(kRecordReadBytes, '\0');
  int records = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    TTrackRecordGroups remembered{"x", "x", "x", "x", "x", "x"}, matched;
    const char* const line = text.data() + starts[i];
    const bool record = MatchTrackRecordAt(line, matched);
    records += record;
    EXPECT_EQ(shapes.Match(line, remembered), record) << lines[i];
    EXPECT_EQ(AllGroups(remembered), AllGroups(matched)) << lines[i];
    for (const std::string_view group : {remembered.Longitude, remembered.Satellites})
      EXPECT_TRUE(group.empty() || group.data() >= line) << lines[i];
  }
  return records;
}

// Each line shares its shape with one before it, or differs from it only in the bytes that
// decide the answer.
TEST(TrackRecordShapes, LinesOfAShapeSeenBeforeGiveTheirOwnGroups) {
  TTrackRecordShapes shapes;
  const int records = ExpectSameAsMatcher(
      {
          "15396222, 153036, 3.198270, 43.330235, 236.6, 0.0926, 2, 1.100000, 8",
          "25396223, 153037, 4.298271, 44.330236, 237.7, 1.0927, 3, 2.100001, 9",
          "25396223, 153037, 4.298271, 44.330236, 237.7, 1.0927, 3, 2.100001, 9 and more",
          "25396223, 153037, 4.298271, 44.330236, 237.7, 1.0927, 3, 2.100001, 10",
          "25396223, 153037, 4.298271, 44.330236, 237-7, 1.0927, 3, 2.100001, 9",
          "25396223, 153037, -4.29827, 44.330236, 237.7, 1.0927, 3, 2.100001, 9",
          "25396223, 153037, x4.29827, 44.330236, 237.7, 1.0927, 3, 2.100001, 9",
          "25396223, 153037, 4x298271, 44.330236, 237.7, 1.0927, 3, 2.100001, 9",
          "25396223, 153037, 4.298271, 44.330236, 237.7, 1.0927, 3, 2.100001, ",
          "25396223, 153037, 4.298271, 44.330236, 237.7, 1.0927, 3, 2.100001",
          "25396223, 153037, 4.298271, 44.330236, 237.7, 1.0927, 3, 2.100001, 9",
          "",
          "1, 2, 3.5, 4.5, 5, 6, 7, 8.5, 9",
          "1, 2, 3.5, 4.5, 5, 6, 7, 8.5, 9",
      },
      shapes);
  EXPECT_EQ(records, 8);
}

// Many random shapes, more than there are places to keep them, in a random order.
TEST(TrackRecordShapes, AgreeWithTheMatcherOverManyShapes) {
  std::mt19937 random(20080703);
  const std::string pieces[] = {"1", "23", "456", "7.8", "-9", ".", "-", ", ", ",", " ", "x"};
  const std::string fields[] = {"15396222", "153036", "3.198270", "-43.330235", "236.6",
                                "0.0926",   "2",      "1.100000", "8"};
  std::vector<std::string> lines;
  for (int i = 0; i < 60000; ++i) {
    std::string line;
    for (const std::string& field : fields) {
      line += random() % 8 == 0 ? pieces[random() % std::size(pieces)] : field;
      if (random() % 12 == 0) line += pieces[random() % 4];
      line += ", ";
    }
    line.resize(line.size() - random() % 4);
    lines.push_back(line);
  }
  TTrackRecordShapes shapes;
  const int records = ExpectSameAsMatcher(lines, shapes);
  EXPECT_GT(records, 5000);
  EXPECT_LT(records, 55000);
}

}  // namespace
}  // namespace routemill
