#include "convert/output_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::ElementsAre;

// Without the extras the converter writes the window's document, and refuses every extra before
// anything is written.
TEST(ConvertTrackFileWith, WithoutExtrasOnlyTheDefaultDocument) {
  testing::TempDir folder;
  TConversionSettings settings;
  settings.InputFile = std::string(ROUTEMILL_FIXTURES_DIR) + "/track20080703_173036.trk";
  settings.OutputFile = folder.Path("out.kml");
  TOutputOptions time;
  time.Time = true;
  TOutputOptions gpx;
  gpx.Format = TOutputFormat::kGpx;
  for (const TOutputOptions& options : {time, gpx})
    EXPECT_THROW(ConvertTrackFileWith(settings, options), EConversionOptionError);
  EXPECT_TRUE(folder.Entries().empty());
  EXPECT_EQ(ConvertTrackFileWith(settings, {}).Points, 41u);
  EXPECT_THAT(folder.Entries(), ElementsAre("out.kml"));
}

}  // namespace
}  // namespace routemill
