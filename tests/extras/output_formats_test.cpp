// The table of the output formats and the texts made from it.
#include <gtest/gtest.h>

#include <set>

#include "extras/output_format.h"

namespace routemill {
namespace {

// Comparing addresses shows that the lookup returns the row of the table itself, and insert's
// second is false for a name or extension met before. A format added to the table is covered
// without a change here, as the loop runs over all rows. Names match by exact case, so "KML" finds
// nothing.
TEST(OutputFormats, EachRowIsFoundByItsNameAndTheDefaultIsTheWindowsKml) {
  std::set<std::string_view> names, extensions;
  for (const TOutputFormat& format : OutputFormats()) {
    EXPECT_EQ(OutputFormatNamed(format.Name), &format) << format.Name;
    EXPECT_TRUE(format.Write) << format.Name;
    EXPECT_TRUE(format.Extension.starts_with('.')) << format.Name;
    EXPECT_TRUE(names.insert(format.Name).second) << "twice: " << format.Name;
    EXPECT_TRUE(extensions.insert(format.Extension).second) << "twice: " << format.Extension;
  }
  EXPECT_EQ(DefaultOutputFormat().Name, "kml");
  EXPECT_EQ(DefaultOutputFormat().Extension, ".kml");
  EXPECT_EQ(OutputFormatNamed("KML"), nullptr);
  EXPECT_EQ(OutputFormatNamed(""), nullptr);
}

TEST(OutputFormats, AlternativesAreJoinedByCommasAndAnOr) {
  struct Case {
    std::vector<std::string> texts;
    const char* joined;
  };
  const Case cases[] = {
      {{}, ""},
      {{"KML"}, "KML"},
      {{"KML", "KMZ"}, "KML or KMZ"},
      {{"kml (default)", "kmz", "gpx"}, "kml (default), kmz or gpx"},
      {{"a", "b", "c", "d"}, "a, b, c or d"},
  };
  // No text gives an empty string and a single one stands alone; "or" replaces the comma only
  // before the last, as in "a, b, c or d".
  for (const Case& c : cases) EXPECT_EQ(AlternativesText(c.texts), c.joined);
}

}  // namespace
}  // namespace routemill
