// The colour list's entries, found by value and by name.
#include "convert/color_entries.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <set>
#include <string>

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
      // The English names beside the German ones.
      {"Red", 10},
      {"dark BLUE", 5},
      {"Button face", 25},
      {"Custom...", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorEntryOfName(c.name), c.entry) << c.name;
}

// A name stands for one entry only, in either language.
TEST(ColorEntriesTest, EveryNameInEitherLanguageIsAnEntrysOwn) {
  std::set<std::string> names;
  for (const TColorEntry& entry : ColorEntries()) {
    std::string german = entry.Name, english = entry.EnglishName;
    for (std::string* name : {&german, &english}) {
      for (char& c : *name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_TRUE(names.insert(german).second) << entry.Name;
    if (english != german) {
      EXPECT_TRUE(names.insert(english).second) << entry.EnglishName;
    }
  }
}

}  // namespace
}  // namespace routemill
