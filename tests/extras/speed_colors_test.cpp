/*
 * Checks the sorting of speeds into classes 10 km/h wide, and the name and colour of a class. The
 * class number links the three: it comes from a speed text and then selects the other two.
 */
#include "extras/speed_colors.h"

#include <gtest/gtest.h>

#include <string>

namespace routemill {
namespace {

TEST(SpeedClassOf, TenKilometresAnHourEach) {
  struct Case {
    const char* speed;
    int speed_class;
  };
  // A limit belongs to the class above it, so 129.999 is in 12 and 130 in 13, where all higher
  // speeds stay. Text without a number falls into class 0.
  const Case cases[] = {{"0", 0},     {"0.0926", 0}, {"9.99", 0},     {"10", 1},
                        {"10.0", 1},  {"35.5", 3},   {"129.999", 12}, {"130", 13},
                        {"250.5", 13}, {"9999", 13},  {"", 0},         {"x", 0}};
  for (const Case& c : cases) EXPECT_EQ(SpeedClassOf(c.speed), c.speed_class) << c.speed;
}

TEST(SpeedClassName, RangeOfTheClass) {
  EXPECT_EQ(SpeedClassName(0), "0-10 km/h");
  EXPECT_EQ(SpeedClassName(3), "30-40 km/h");
  EXPECT_EQ(SpeedClassName(kSpeedClassCount - 1), "from 130 km/h");
}

// The colour texts are alpha, blue, green, red.
TEST(SpeedClassColorText, FromGreenToRed) {
  EXPECT_EQ(SpeedClassColorText(0, 0), "FF00FF00");
  EXPECT_EQ(SpeedClassColorText(kSpeedClassCount - 1, 0), "FF0000FF");
  // The second argument works against alpha: 0 gives FF, 255 gives 00.
  EXPECT_EQ(SpeedClassColorText(0, 255).substr(0, 2), "00");
  const auto channel = [](const std::string& text, int offset) {
    return std::stoi(text.substr(static_cast<std::size_t>(offset), 2), nullptr, 16);
  };
  for (int c = 1; c < kSpeedClassCount; ++c) {
    const std::string slower = SpeedClassColorText(c - 1, 0), faster = SpeedClassColorText(c, 0);
    EXPECT_EQ(channel(faster, 2), 0) << "no blue in class " << c;
    EXPECT_GE(channel(faster, 6), channel(slower, 6)) << "red grows to class " << c;
    EXPECT_LE(channel(faster, 4), channel(slower, 4)) << "green fades to class " << c;
    // As red never falls and green never rises, a difference between neighbours makes all the
    // colours distinct.
    EXPECT_NE(faster, slower) << "class " << c << " has a colour of its own";
  }
}

}  // namespace
}  // namespace routemill
