/*
 * Checks how two flags of the settings combine into one height mode and how a list index becomes
 * the text of a line width.
 */
#include "convert/conversion_settings.h"

#include <gtest/gtest.h>

namespace routemill {
namespace {

TEST(HeightModeOf, ExportHeightTakesPrecedence) {
  struct Case {
    bool export_height, speed_as_height;
    THeightMode expected;
  };
  for (const Case& c :
       {Case{false, false, THeightMode::hmClamped}, Case{true, false, THeightMode::hmAltitude},
        Case{false, true, THeightMode::hmSpeed}, Case{true, true, THeightMode::hmAltitude}}) {
    TConversionSettings settings;
    settings.ExportHeight = c.export_height;
    settings.SpeedAsHeight = c.speed_as_height;
    // Prints the flags as two digits, so "01" is the case with SpeedAsHeight alone.
    EXPECT_EQ(HeightModeOf(settings), c.expected) << c.export_height << c.speed_as_height;
  }
}

// The text is the index plus one, so 2 gives "3"; -1 and 9 lie just outside the range.
TEST(WidthTextOfIndex, ItemsOneToNineElseEmpty) {
  EXPECT_EQ(WidthTextOfIndex(0), "1");
  EXPECT_EQ(WidthTextOfIndex(2), "3");
  EXPECT_EQ(WidthTextOfIndex(8), "9");
  EXPECT_EQ(WidthTextOfIndex(-1), "");
  EXPECT_EQ(WidthTextOfIndex(9), "");
}

}  // namespace
}  // namespace routemill
