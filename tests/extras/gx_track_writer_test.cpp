#include "extras/gx_track_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

#include "extras/track_date.h"

namespace routemill {
namespace {

using ::testing::ElementsAreArray;

// The children of each gx:Track as "name text" lines, read by libxml2.
std::vector<std::vector<std::string>> TrackChildren(const std::string& document) {
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
      xmlReadMemory(document.data(), static_cast<int>(document.size()), "tracks.kml", nullptr,
                    XML_PARSE_NONET),
      &xmlFreeDoc);
  EXPECT_TRUE(doc) << "not well-formed";
  std::vector<std::vector<std::string>> tracks;
  if (!doc) return tracks;
  for (xmlNode* track = xmlDocGetRootElement(doc.get())->children; track; track = track->next) {
    if (track->type != XML_ELEMENT_NODE) continue;
    EXPECT_STREQ(reinterpret_cast<const char*>(track->ns->href), "http://www.google.com/kml/ext/2.2");
    tracks.emplace_back();
    for (xmlNode* child = track->children; child; child = child->next) {
      if (child->type != XML_ELEMENT_NODE) continue;
      xmlChar* text = xmlNodeGetContent(child);
      tracks.back().push_back(reinterpret_cast<const char*>(child->name) + std::string(" ") +
                              reinterpret_cast<const char*>(text));
      xmlFree(text);
    }
  }
  return tracks;
}

// Tracks of count points each, one second apart, with longitudes counting on.
std::string WriteTracks(const std::vector<int>& counts, std::vector<std::string>& expected) {
  TDocumentText text;
  TDocumentPieces out(text);
  out.Write("<kml xmlns:gx=\"http://www.google.com/kml/ext/2.2\">\r\n");
  TGxTrackWriter writer(out);
  const std::int64_t start = DaysSinceEpoch({2008, 7, 3}) * kSecondsPerDay;
  for (const int count : counts) {
    writer.Begin(THeightMode::hmSpeed);
    expected.push_back("altitudeMode relativeToGround");
    std::vector<std::string> coordinates;
    for (int i = 0; i < count; ++i) {
      const std::string longitude = "3." + std::to_string(100000 + i);
      writer.AddPoint({longitude, "43.330235", "12.5"}, start + i);
      expected.push_back("when " + UtcTimeText(start + i));
      coordinates.push_back("coord " + longitude + " 43.330235 12.5");
    }
    writer.End();
    expected.insert(expected.end(), coordinates.begin(), coordinates.end());
  }
  out.Write("</kml>\r\n");
  out.HandOn();
  return text.Text();
}

// Google's schema wants every time before every coordinate; the coordinates of a long track wait
// on disk and still come in order, those of the next track without the last one's.
TEST(GxTrackWriter, EveryWhenThenEveryCoordinate) {
  std::vector<std::string> expected;
  const std::string document = WriteTracks({5000, 0, 3}, expected);
  const auto tracks = TrackChildren(document);
  ASSERT_EQ(tracks.size(), 3u);
  std::vector<std::string> all;
  for (const auto& track : tracks) all.insert(all.end(), track.begin(), track.end());
  EXPECT_THAT(all, ElementsAreArray(expected));
  EXPECT_EQ(tracks[0].size(), 1u + 2 * 5000);
  EXPECT_EQ(tracks[1].size(), 1u);
  EXPECT_EQ(tracks[2].size(), 1u + 2 * 3);
}

}  // namespace
}  // namespace routemill
