/*
 * Checks how several documents of one format become one: AddTrack takes a part file, cuts its body
 * out from between head and tail, and Commit writes the joined result to the output path. The
 * parts here are small hand-made GeoJSON texts built from kHead and kTail. Parts that do not have
 * that shape, and a part that is missing, have to raise.
 */
#include "extras/merged_document.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/errors.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

const std::string kHead = "{\"type\":\"FeatureCollection\",\"name\":\"T\",\"features\":[\n";
const std::string kTail = "\n]}\n";

// The first document's head, every body, the separator only between bodies that hold something.
TEST(MergedDocument, SplicesTheBodiesBetweenTheFirstHeadAndTheTail) {
  testing::TempDir folder;
  const std::string output = folder.Path("trip.geojson");
  TMergedDocument merged(*OutputFormatNamed("geojson"), output);
  // Addresses are compared, so the format has to be the table's own row and not a copy.
  EXPECT_EQ(&merged.TrackFormat(), OutputFormatNamed("geojson"));
  // The empty body must add no second separator, and the long run of spaces makes a body of over
  // 200,000 bytes.
  const std::string bodies[] = {"{\"a\":1}", "", std::string(200000, ' ') + "{\"b\":2}"};
  for (const std::string& body : bodies) {
    // The same part file is overwritten in each round, so AddTrack must be done with it when it
    // returns.
    testing::WriteFile(folder.Path("part"), kHead + body + kTail);
    merged.AddTrack(folder.Path("part"));
  }
  // The empty track counts too, though it adds nothing to the text.
  EXPECT_EQ(merged.Tracks(), 3u);
  EXPECT_FALSE(testing::ReadFile(output)) << "written before Commit";
  merged.Commit();
  EXPECT_EQ(testing::ReadFile(output).value(), kHead + bodies[0] + ",\n" + bodies[2] + kTail);
}

TEST(MergedDocument, ADocumentOfAnotherShapeRaises) {
  testing::TempDir folder;
  TMergedDocument merged(*OutputFormatNamed("geojson"), folder.Path("trip.geojson"));
  // A head without its tail, a tail without its head, and an empty file.
  for (const std::string& text : {kHead + "{}", "{}" + kTail, std::string()}) {
    testing::WriteFile(folder.Path("part"), text);
    EXPECT_THROW(merged.AddTrack(folder.Path("part")), EPlatformError) << text;
  }
  EXPECT_THROW(merged.AddTrack(folder.Path("missing")), EPlatformError);
}

// A KMZ merges KML documents and packs the result.
TEST(MergedDocument, AnArchiveTakesTheDocumentsItPacks) {
  testing::TempDir folder;
  TMergedDocument merged(*OutputFormatNamed("kmz"), folder.Path("trip.kmz"));
  EXPECT_EQ(&merged.TrackFormat(), OutputFormatNamed("kml"));
}

TEST(MergeColor, EightColoursInTurn) {
  std::set<std::int32_t> colours;
  // A set drops duplicates, so its size of 8 proves that many different colours.
  for (std::size_t i = 0; i < kMergeColors.size(); ++i) colours.insert(MergeColor(i));
  EXPECT_EQ(colours.size(), 8u);
  EXPECT_EQ(MergeColor(8), MergeColor(0));
  EXPECT_EQ(MergeColor(0), 0x1C1AE4);  // #E41A1C with red in the low byte
}

}  // namespace
}  // namespace routemill
