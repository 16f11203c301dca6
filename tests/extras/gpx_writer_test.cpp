/*
 * Turns four fixed track records into a GPX document and has gpsbabel and GDAL read it back, so
 * positions, heights, times, segments and texts are judged by independent readers. The records
 * pass through the selection and the segmenter, which drives the GPX writer; the text gathers in
 * memory and then goes to a file, as the tools read files. The last test needs no tool: it feeds
 * the writer directly, with an output that throws.
 */
#include "extras/gpx_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/track_reader.h"
#include "extras/track_date.h"
#include "platform/errors.h"
#include "support/read_back.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Four records, the last two after a gap that begins a segment of their own across midnight.
const std::vector<std::string> kRecords = {"1, 235958, 3.198270, 43.330235, 236.6, 5, 2, 1.1, 8",
                                           "2, 235959, -3.5, -43.25, -12.5, 6, 2, 1.1, 8",
                                           "3, 000500, 3.198205, 43.330257, 0, 7, 2, 1.1, 8",
                                           "4, 000501, 3.198210, 43.330260, 1, 7, 2, 1.1, 8"};

TConversionSettings Settings(bool export_height) {
  TConversionSettings settings;
  settings.FolderName = "Tracks <2008>";
  settings.PlacemarkName = "Route & more";
  settings.Description = "line 1\r\nline 2";
  settings.ExportHeight = export_height;
  return settings;
}

// The GPX document of the records, with one segment per gap of more than a minute.
void WriteGpx(const TConversionSettings& settings, bool times, TDocumentOutput& out) {
  TGpxWriter writer(settings, times, out);
  // The day given is that of the first record. From 235959 to 000500 the time of day falls, which
  // the expected results read as midnight passed: 301 seconds, more than the 60 allowed, so a
  // second segment begins on 4 July.
  TTrackSegmenter segmenter({TTrackClock(DaysSinceEpoch({2008, 7, 3})), 60.0, false}, writer);
  const TTrackLineList lines(kRecords.begin(), kRecords.end());
  segmenter.AddPoints(SelectTrackPoints(lines, HeightModeOf(settings)));
  // The segmenter finishes first, while the writer can still take what it hands on; only then is
  // the document closed.
  segmenter.Finish();
  writer.Finish();
}

// The file name is fixed, so a second call with the same folder replaces the first document: read
// each one before making the next.
std::string GpxFile(const testing::TempDir& folder, const TConversionSettings& settings,
                    bool times) {
  TDocumentText text;
  WriteGpx(settings, times, text);
  const std::string path = folder.Path("track.gpx");
  testing::WriteFile(path, text.Text());
  return path;
}

TEST(GpxWriter, GpsbabelReadsPositionsHeightsAndTimes) {
  if (!testing::HasProgram("gpsbabel")) GTEST_SKIP() << "no gpsbabel";
  testing::TempDir folder;
  EXPECT_THAT(testing::ReadGpxWithGpsbabel(GpxFile(folder, Settings(true), true)),
              ElementsAre("43.330235,3.198270,236.6,2008/07/03,23:59:58",
                          "-43.250000,-3.500000,-12.5,2008/07/03,23:59:59",
                          "43.330257,3.198205,0.0,2008/07/04,00:05:00",
                          "43.330260,3.198210,1.0,2008/07/04,00:05:01"));
  // Without times and clamped to the ground: neither <time> nor <ele>.
  EXPECT_THAT(testing::ReadGpxWithGpsbabel(GpxFile(folder, Settings(false), false)),
              ElementsAre("43.330235,3.198270", "-43.250000,-3.500000", "43.330257,3.198205",
                          "43.330260,3.198210"));
}

TEST(GpxWriter, GdalReadsSegmentsAndTexts) {
  if (!testing::HasProgram("ogrinfo")) GTEST_SKIP() << "no ogrinfo";
  testing::TempDir folder;
  const std::string path = GpxFile(folder, Settings(true), true);
  std::vector<std::string> points, tracks;
  for (const testing::GdalFeature& feature : testing::ReadWithGdal(path)) {
    if (feature.layer == "track_points") {
      // Segments count from 0 in GDAL's field, so the two records before the gap carry 0 and the
      // two after it 1.
      points.push_back(feature.fields.at("track_seg_id") + " " + feature.fields.at("ele") + " " +
                       feature.fields.at("time") + " " + feature.geometry);
    } else if (feature.layer == "tracks") {
      tracks.push_back(feature.fields.at("name") + " | " + feature.fields.at("desc"));
    }
  }
  EXPECT_THAT(points, ElementsAre("0 236.6 2008/07/03 23:59:58+00 POINT (3.19827 43.330235)",
                                  "0 -12.5 2008/07/03 23:59:59+00 POINT (-3.5 -43.25)",
                                  "1 0 2008/07/04 00:05:00+00 POINT (3.198205 43.330257)",
                                  "1 1 2008/07/04 00:05:01+00 POINT (3.19821 43.33026)"));
  EXPECT_THAT(tracks, ElementsAre("Route & more | line 1\r"));
  EXPECT_THAT(testing::ReadFile(path).value(), HasSubstr("<name>Tracks &lt;2008&gt;</name>"));
}

// An output that fails: its own error reaches the caller through libxml2, which hands on the
// bytes of a long track while the points still come.
class TFailingOutput final : public TDocumentOutput {
 public:
  void Write(std::string_view) override { throw EFCreateError("disk full"); }
};

TEST(GpxWriter, TheOutputsErrorComesThrough) {
  TFailingOutput out;
  TGpxWriter writer(Settings(true), true, out);
  // This stands outside the try block: the test relies on the small beginning of the document
  // staying in libxml2's buffer, with no write reaching the output yet.
  writer.BeginSegment(kNoSpeedClass);
  ::testing::internal::CaptureStderr();
  try {
    // The count only has to be large enough to overflow that buffer; which point meets the error
    // does not matter.
    for (int i = 0; i < 100000; ++i) writer.AddPoint({"3.198270", "43.330235", "236.6"}, i);
    ADD_FAILURE() << "no error";
  } catch (const EFCreateError& error) {
    EXPECT_STREQ(error.what(), "disk full");
  }
  // libxml2 prints its errors to stderr by default, so an empty capture shows that it added no
  // report of its own.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the message is ours alone";
}

}  // namespace
}  // namespace routemill
