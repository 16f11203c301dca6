// The colour list's entries, found by value and by name.
#include "convert/color_entries.h"

#include <gtest/gtest.h>

#include <optional>

namespace routemill {
namespace {

TEST(ColorEntriesTest, SelectingByValuePicksTheFirstListedEntryElseTheCustomOne) {
  struct Case {
    std::int32_t value;
    const char* name;
  };
  const Case cases[] = {
      {255, "Rot"},
      {0, "Schwarz"},
      {15780518, "Himmelblau"},
      {-16777201, "Schalterfläche"},
      {-16777216, "Bildlaufleiste"},
      {0x12345678, "Individuell..."},
      {-16777185, "Individuell..."},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(ColorEntries()[ColorEntryOfValue(c.value)].Name, c.name) << c.value;
  }
}

TEST(ColorEntriesTest, ANameFindsItsEntryWithoutRegardToTheCaseOfAsciiLetters) {
  struct Case {
    const char* name;
    std::optional<int> entry;
  };
  const Case cases[] = {
      {"Rot", 10},
      {"rot", 10},
      {"GRÜN", std::nullopt},  // only ASCII letters change their case
      {"Grün", 3},
      {"Schalterfläche", 25},
      {"Individuell...", std::nullopt},  // the custom entry holds no colour of its own
      {"Ro", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorEntryOfName(c.name), c.entry) << c.name;
}

}  // namespace
}  // namespace routemill
