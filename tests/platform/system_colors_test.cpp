#include "platform/system_colors.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace routemill {
namespace {

TEST(SystemColor, DefaultThemeValuesWithRedInTheLowByte) {
  struct Case {
    int index;
    std::uint32_t rgb;
  };
  const Case cases[] = {
      {0, 0xC8C8C8},  {1, 0x000000},  {2, 0xD1B499},  {13, 0xD77800},
      {15, 0xF0F0F0}, {17, 0x6D6D6D}, {24, 0xE1FFFF}, {26, 0xCC6600},
      {30, 0xF0F0F0}, {31, 0},        {-1, 0},        {255, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemColor(c.index), c.rgb) << c.index;
}

// A negative value names a system colour by its low byte; every other value is a colour itself,
// its top byte kept.
TEST(ResolveColorValue, SystemColorsByTheirLowByteOtherValuesAsTheyAre) {
  struct Case {
    std::int32_t value;
    std::uint32_t resolved;
  };
  const Case cases[] = {
      {255, 0x0000FF},
      {0, 0},
      {0x12345678, 0x12345678},
      {INT_MAX, 0x7FFFFFFF},
      {kSystemColorBase + 15, 0xF0F0F0},
      {kSystemColorBase + 13, 0xD77800},
      {kSystemColorBase + 31, 0},
      {-1, 0},                      // index 255: no such colour
      {INT_MIN, 0xC8C8C8},          // 0x80000000: index 0
      {INT_MIN + 0x11A, 0xCC6600},  // 0x8000011A: only the low byte counts, index 26
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveColorValue(c.value), c.resolved) << c.value;
}

}  // namespace
}  // namespace routemill
