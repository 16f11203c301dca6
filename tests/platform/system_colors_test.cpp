#include "platform/system_colors.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace routemill
