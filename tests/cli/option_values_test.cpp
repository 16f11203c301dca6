// The values of the converter's options from their texts.
#include "cli/option_values.h"

#include <gtest/gtest.h>

namespace routemill {
namespace {

// A stored number is taken as it is, decimal or hexadecimal and also negative, while a triplet is
// written red first and has to be turned round.
TEST(OptionValuesTest, AColourIsAListNameAHexTripletOrAStoredNumberAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> color;
  };
  // In "#FF8000" red FF goes into the low byte, green 80 stays in the middle and blue 00 goes on
  // top, which gives 0x0080FF. "#+12345" has six characters after the sign but one is no hex
  // digit, and 99999999999 does not fit into 32 bits.
  const Case cases[] = {
      {"Blau", 0xFF0000},         {"#0000ff", 0xFF0000},  // blue in the high byte
      {"#FF8000", 0x0080FF},      {"0x12345678", 0x12345678},
      {"-16777201", -16777201},   {"#12345", std::nullopt},
      {"#1234567", std::nullopt}, {"#GG0000", std::nullopt},
      {"#+12345", std::nullopt},  {"Individuell...", std::nullopt},
      {"12 cm", std::nullopt},    {"99999999999", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorOfArgument(c.text), c.color) << c.text;
}

TEST(OptionValuesTest, ADateNamesADayOfTheCalendarInTheFormYearMonthDay) {
  struct Case {
    const char* text;
    bool valid;
  };
  // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 has one. The
  // widths are fixed, so "2008-7-3" is refused, and "+008" has the right length but a sign where a
  // digit must be. Years run from 0001 to 9999.
  const Case cases[] = {
      {"2008-07-03", true},  {"2008-02-29", true},  {"2000-02-29", true},  {"1900-02-29", false},
      {"2007-02-29", false}, {"2008-04-31", false}, {"2008-13-01", false}, {"2008-00-10", false},
      {"2008-07-00", false}, {"2008-7-3", false},   {"08-07-03", false},   {"2008-07-03x", false},
      {"+008-07-03", false}, {"2008/07/03", false}, {"", false},
      {"0000-01-01", false}, {"0001-01-01", true},  {"9999-12-31", true},
  };
  for (const Case& c : cases) EXPECT_EQ(DateOfArgument(c.text).has_value(), c.valid) << c.text;
  // The table checks only whether a text is accepted; this checks that each part lands in its own
  // field.
  const std::optional<TTrackDate> date = DateOfArgument("2008-07-03");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->Year, 2008);
  EXPECT_EQ(date->Month, 7);
  EXPECT_EQ(date->Day, 3);
}

// A line feed gets a carriage return unless one already stands before it, so CR LF is not doubled.
// A carriage return alone stays.
TEST(OptionValuesTest, TheDescriptionsLineBreaksBecomeCrLf) {
  EXPECT_EQ(DescriptionOfArgument("one\ntwo\n"), "one\r\ntwo\r\n");
  EXPECT_EQ(DescriptionOfArgument("\none\r\ntwo"), "\r\none\r\ntwo");
  EXPECT_EQ(DescriptionOfArgument("one\rtwo"), "one\rtwo");
}

TEST(OptionValuesTest, TheFormatsAreTheRowsOfTheirTable) {
  EXPECT_EQ(OutputFormatArgumentTexts(),
            (std::vector<std::string>{"kml", "kmz", "gpx", "geojson"}));
  EXPECT_EQ(OutputFormatHelp(), "kml (default), kmz, gpx or geojson");
  // Addresses are compared: the lookup must return the row of the table itself, not an equal copy.
  for (const TOutputFormat& format : OutputFormats())
    EXPECT_EQ(&OutputFormatOfArgument(format.Name), &format) << format.Name;
}

}  // namespace
}  // namespace routemill
