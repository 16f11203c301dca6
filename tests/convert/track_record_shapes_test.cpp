// A remembered shape gives what matching the line itself gives: the same answer, groups in the
// line at hand and the same next line, whatever lines came before.
#include "convert/track_record_shapes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace routemill {
namespace {

bool SameViews(const TTrackRecordGroups& a, const TTrackRecordGroups& b) {
  const auto same = [](std::string_view x, std::string_view y) {
    return x.data() == y.data() && x.size() == y.size();
  };
  return same(a.Longitude, b.Longitude) && same(a.Latitude, b.Latitude) &&
         same(a.Altitude, b.Altitude) && same(a.Speed, b.Speed) && same(a.Time, b.Time) &&
         same(a.Satellites, b.Satellites);
}

// Walks the lines of text with both, as a block holds them: after the text come the bytes after,
// then bytes 0. Returns the number of records.
int ExpectSameAsMatcher(std::string text, TTrackRecordShapes& shapes, std::string_view after = {}) {
  const std::size_t size = text.size();
  text += after;
  text.append(kRecordReadBytes, '\0');
  const std::string_view lines(text.data(), size);
  int records = 0;
  for (std::size_t position = 0; position < size;) {
    TTrackRecordGroups remembered{"x", "x", "x", "x", "x", "x"}, matched;
    const std::size_t next = MatchTrackLine(lines, position, matched);
    const std::string line(lines.substr(position, next - position));
    EXPECT_EQ(shapes.MatchLine(lines, position, remembered), next) << line;
    EXPECT_TRUE(SameViews(remembered, matched)) << line;
    records += !matched.Longitude.empty();
    position = next;
  }
  return records;
}

std::string Joined(const std::vector<std::string>& lines, std::string_view line_break = "\r\n") {
  std::string text;
  for (const std::string& line : lines) (text += line) += line_break;
  return text;
}

// Each line shares its shape with one before it, or differs from it only in the bytes that
// decide the answer.
TEST(TrackRecordShapes, LinesOfAShapeSeenBeforeGiveTheirOwnGroups) {
  const std::string record = "25396223, 153037, 4.298271, 44.330236, 237.7, 1.0927, 3, 2.100001, 9";
  TTrackRecordShapes shapes;
  const int records = ExpectSameAsMatcher(
      Joined({
          "15396222, 153036, 3.198270, 43.330235, 236.6, 0.0926, 2, 1.100000, 8",
          record,
          record + " and more",
          record + "0",
          "25396223, 153037, 4.298271, 44.330236, 237-7, 1.0927, 3, 2.100001, 9",
          "25396223, 153037, -4.29827, 44.330236, 237.7, 1.0927, 3, 2.100001, 9",
          "25396223, 153037, x4.29827, 44.330236, 237.7, 1.0927, 3, 2.100001, 9",
          "25396223, 153037, 4x298271, 44.330236, 237.7, 1.0927, 3, 2.100001, 9",
          "25396223, 153037, 4.298271, 44.330236, 237.7, 1.0927, 3, 2.100001, ",
          "25396223, 153037, 4.298271, 44.330236, 237.7, 1.0927, 3, 2.100001",
          record,
          "",
          "1, 2, 3.5, 4.5, 5, 6, 7, 8.5, 9",
          "1, 2, 3.5, 4.5, 5, 6, 7, 8.5, 9",
          // Bytes below 32 other than line breaks: inside a field, after the record, a byte 0.
          "25396223, 153037, 4.298271, 44.330236, 237.7\t, 1.0927, 3, 2.100001, 9",
          record + "\tmore",
          record + std::string("\0more", 5),
          record.substr(0, record.size() - 1) + std::string(1, '\0'),
          // No byte below 32 within the first 96: matched as it is.
          record + std::string(60, ' '),
          std::string(40, ' ') + record,
          record,
          // The longest fields: the satellites come late in the line.
          "12345678, 12345678, -123.12345678, -123.12345678, -1234.1234, 1234.123456, 12, "
          "12.12345678, 12",
          "12345678, 12345678, -123.12345678, -123.12345678, -1234.1234, 1234.123456, 12, "
          "12.12345678, x2",
      }),
      shapes);
  EXPECT_EQ(records, 13);
}

// Every line break, and the text's end: its last line without a break, or a CR as its last byte
// before an LF that is not the text's.
TEST(TrackRecordShapes, FindTheNextLineAfterEveryLineBreak) {
  const std::string record = "1, 2, 3.5, 4.5, 5, 6, 7, 8.5, 9";
  for (const std::string_view line_break : {"\r\n", "\n", "\r", "\n\r", "\r\r\n"}) {
    TTrackRecordShapes shapes;
    EXPECT_EQ(ExpectSameAsMatcher(Joined({record, record, "x", record}, line_break), shapes), 3)
        << line_break.size();
  }
  TTrackRecordShapes shapes;
  EXPECT_EQ(ExpectSameAsMatcher(record + "\r\n" + record, shapes), 2);
  EXPECT_EQ(ExpectSameAsMatcher(record + "\r\n" + record + "\r", shapes, "\n" + record), 2);
  EXPECT_EQ(ExpectSameAsMatcher(record + "\r\n" + record + "\t", shapes, "\r\n" + record), 2);
}

// Many random shapes, more than there are places to keep them, in a random order.
TEST(TrackRecordShapes, AgreeWithTheMatcherOverManyShapes) {
  std::mt19937 random(20080703);
  const std::string pieces[] = {"1",    "23",  "456", "7.8", "-9",
                                ".",    "-",   ", ",  ",",   " ",
                                "x",    "/",   ":",   "\t",  std::string(1, '\0'),
                                "\x1f", "\x80"};
  const std::string fields[] = {"15396222", "153036", "3.198270", "-43.330235", "236.6",
                                "0.0926",   "2",      "1.100000", "8"};
  const std::string line_breaks[] = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
  std::string text;
  for (int i = 0; i < 60000; ++i) {
    std::string line;
    for (const std::string& field : fields) {
      line += random() % 8 == 0 ? pieces[random() % std::size(pieces)] : field;
      if (random() % 12 == 0) line += pieces[random() % 4];
      line += ", ";
    }
    line.resize(line.size() - random() % 4);
    if (random() % 16 == 0) line.append(random() % 48, random() % 2 ? ' ' : '7');
    text += line + line_breaks[random() % std::size(line_breaks)];
  }
  TTrackRecordShapes shapes;
  const int records = ExpectSameAsMatcher(text, shapes);
  EXPECT_GT(records, 5000);
  EXPECT_LT(records, 55000);
}

// More shapes than places that differ only after the 80th byte, in the longest records: shapes
// that share a place are told apart by every byte.
TEST(TrackRecordShapes, TellApartShapesThatDifferOnlyAtTheEnd) {
  std::mt19937 random(20080712);
  const std::string start =
      "12345678, 12345678, -123.12345678, -123.12345678, -1234.1234, 1234.123456, 12, ";
  std::string text;
  for (int i = 0; i < 4000; ++i) {
    std::string end = std::string(1 + random() % 2, '1') + "." +
                      std::string(1 + random() % 8, '2') + ", " +
                      std::string(1 + random() % 2, '3');
    if (random() % 4 == 0) end[random() % end.size()] = 'x';
    while (end.size() < 15) end += "1x ."[random() % 4];
    text += start + end + "\r\n";
  }
  TTrackRecordShapes shapes;
  const int records = ExpectSameAsMatcher(text, shapes);
  EXPECT_GT(records, 1000);
  EXPECT_LT(records, 3500);
}

}  // namespace
}  // namespace routemill
