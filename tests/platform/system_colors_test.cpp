#include "platform/system_colors.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

#include <climits>
#include <cstdint>

namespace routemill {
namespace {

#ifdef _WIN32
// Windows gives the system's current colours: the tests set their own values for some colours
// the windows of other tests do not show, and put the old ones back at the end.
class SystemColorTest : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kScrollBar = 0x123456;
  static constexpr std::uint32_t kDesktop = 0x010203;
  static constexpr std::uint32_t kHotTracking = 0xABCDEF;
  static constexpr std::uint32_t kMenuBar = 0xFEDCBA;

  void SetUp() override {
    for (const int index : kIndices) previous_.push_back(::GetSysColor(index));
    const COLORREF values[] = {kScrollBar, kDesktop, kHotTracking, kMenuBar};
    ASSERT_TRUE(::SetSysColors(4, kIndices, values));
  }
  void TearDown() override { ::SetSysColors(4, kIndices, previous_.data()); }

 private:
  static constexpr INT kIndices[] = {COLOR_SCROLLBAR, COLOR_DESKTOP, COLOR_HOTLIGHT, COLOR_MENUBAR};
  std::vector<COLORREF> previous_;
};
#else
// Without a desktop theme to ask, the colours of the default Windows 10 light theme stand in.
class SystemColorTest : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kScrollBar = 0xC8C8C8;
  static constexpr std::uint32_t kDesktop = 0x000000;
  static constexpr std::uint32_t kHotTracking = 0xCC6600;
  static constexpr std::uint32_t kMenuBar = 0xF0F0F0;
};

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
#endif

TEST_F(SystemColorTest, CurrentValuesAndBlackOutsideTheTable) {
  struct Case {
    int index;
    std::uint32_t rgb;
  };
  const Case cases[] = {
      {0, kScrollBar}, {1, kDesktop}, {26, kHotTracking}, {30, kMenuBar},
      {31, 0},         {-1, 0},       {255, 0},           {INT_MAX, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemColor(c.index), c.rgb) << c.index;
}

// A negative value names a system colour by its low byte; every other value is a colour itself,
// its top byte kept.
TEST_F(SystemColorTest, ResolvesSystemColorsByTheirLowByteOtherValuesAsTheyAre) {
  struct Case {
    std::int32_t value;
    std::uint32_t resolved;
  };
  const Case cases[] = {
      {255, 0x0000FF},
      {0, 0},
      {0x12345678, 0x12345678},
      {INT_MAX, 0x7FFFFFFF},
      {kSystemColorBase + 30, kMenuBar},
      {kSystemColorBase + 1, kDesktop},
      {kSystemColorBase + 31, 0},
      {-1, 0},                          // index 255: no such colour
      {INT_MIN, kScrollBar},            // 0x80000000: index 0
      {INT_MIN + 0x11A, kHotTracking},  // 0x8000011A: only the low byte counts, index 26
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveColorValue(c.value), c.resolved) << c.value;
}

}  // namespace
}  // namespace routemill
