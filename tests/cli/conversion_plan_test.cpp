// The settings and the output path of each track of a run.
#include "cli/conversion_plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/settings_keys.h"
#include "support/native_path.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::HasSubstr;

// Checks how stored settings, command-line options and an output target combine into the plan for
// a track, mostly on paths that need not exist. PlanOne hands PlanConversions a single input
// together with base_ as it stands at that moment, so a test changes base_ before the call and
// then compares the output path, the settings or the error of the returned plan. OutputTargetOf is
// the exception that needs a real folder, since its answer depends on what is on the disk.
class ConversionPlanTest : public ::testing::Test {
 protected:
  TPlannedConversion PlanOne(const std::string& input, const TConverterOptions& options,
                             const TOutputTarget& target = {}) {
    const TTrackInput inputs[] = {{testing::NativePath(input), std::nullopt}};
    // at() throws on an empty plan, so a lost input fails the test instead of reading past the
    // end.
    return PlanConversions(inputs, base_, options, target).at(0);
  }

  // GoogleTest makes a new fixture object for each test, so changes to these values do not reach
  // the next one.
  TBaseSettings base_{DefaultSettings(), std::nullopt};
};

TEST_F(ConversionPlanTest, TheOutputNameFollowsTheFileRuleAndTheFormat) {
  struct Case {
    const char* input;
    const char* file_template;
    const char* format;
    const char* output;
  };
  // A .kml ending in the rule's result, in either case, gives way to the ending of the format:
  // "$1.KML" with gpx makes a.gpx. Another ending counts as part of the name and is kept, so
  // "$1.out" makes a.out.gpx.
  const Case cases[] = {
      {"in/track20080703_173036.trk", "$1.kml", "kml", "in/track20080703_173036.kml"},
      {"in/track20080703_173036.trk", "$1.kml", "kmz", "in/track20080703_173036.kmz"},
      {"in/a.trk", "$1.KML", "gpx", "in/a.gpx"},
      {"in/a.trk", "$1.out", "gpx", "in/a.out.gpx"},
      // The rule leaves the name as it is: the extension is replaced.
      {"in/A.TRK", "$1.kml", "kml", "in/A.kml"},
      {"in/A.TRK", "$1.kml", "kmz", "in/A.kmz"},
      {"in/notes", "$1.kml", "kml", "in/notes.kml"},
      {"in/a.trk", "$0", "kml", "in/a.kml"},
  };
  for (const Case& c : cases) {
    base_.Settings.FileTemplate = c.file_template;
    TConverterOptions options;
    options.Extras.Format = OutputFormatNamed(c.format);
    EXPECT_EQ(PlanOne(c.input, options).Settings.OutputFile, testing::NativePath(c.output))
        << c.input;
  }
}

TEST_F(ConversionPlanTest, AnOutputFolderOrFileTakesThePlaceOfTheRulesFolder) {
  using testing::NativePath;
  base_.RememberedOutputDirectory = NativePath("remembered/");
  const TConverterOptions options;
  const auto output_of = [&](const TOutputTarget& target) {
    return PlanOne("in/a.trk", options, target).Settings.OutputFile;
  };
  using enum TOutputTarget::TKind;
  // Without a target the remembered folder wins over the track's own folder "in".
  EXPECT_EQ(output_of({}), NativePath("remembered/a.kml"));
  EXPECT_EQ(output_of({kFolder, NativePath("out")}), NativePath("out/a.kml"));
  EXPECT_EQ(output_of({kFolder, NativePath("out/")}), NativePath("out/a.kml"));
  // A file target is taken whole: neither the name rule nor the ending of the format touches
  // "y.data".
  EXPECT_EQ(output_of({kFile, NativePath("x/y.data")}), NativePath("x/y.data"));
}

TEST_F(ConversionPlanTest, OutputTargetIsAFolderWhenOneIsThereOrThePathEndsInASlash) {
  testing::TempDir folder;
  EXPECT_EQ(OutputTargetOf(std::nullopt).Kind, TOutputTarget::TKind::kByRules);
  EXPECT_EQ(OutputTargetOf(folder.Root().string()).Kind, TOutputTarget::TKind::kFolder);
  // Nothing named "new" exists, so the closing slash alone decides between this case and the next.
  EXPECT_EQ(OutputTargetOf(folder.Path("new/")).Kind, TOutputTarget::TKind::kFolder);
  EXPECT_EQ(OutputTargetOf(folder.Path("new")).Kind, TOutputTarget::TKind::kFile);
}

// A rule that cannot be compiled fails each track that needs it, and only those.
TEST_F(ConversionPlanTest, ABrokenRuleFailsTheTracksThatNeedIt) {
  // An unclosed group, which no regular expression engine compiles.
  base_.Settings.NameExpr = "(";
  TConverterOptions options;
  EXPECT_THAT(PlanOne("a.trk", options).Error.value_or(""), HasSubstr("("));
  options.Overrides.PlacemarkName = "given";
  // The name and the output file are both given, so nothing is left for the broken rule to supply,
  // and the plan carries no error.
  const TPlannedConversion given = PlanOne("a.trk", options, {TOutputTarget::TKind::kFile, "o"});
  EXPECT_FALSE(given.Error);
  EXPECT_EQ(given.Settings.PlacemarkName, "given");
}

TEST_F(ConversionPlanTest, TheOptionsTakeThePlaceOfTheStoredValues) {
  TConverterOptions options;
  options.Overrides.Height = THeightMode::hmSpeed;
  options.Overrides.WidthText = "7";
  options.Overrides.NoExtrude = true;
  // Set so that the stored height choice differs from the option's, which has to win.
  base_.Settings.ExportHeight = true;
  const TConversionSettings settings = PlanOne("a.trk", options).Settings;
  EXPECT_EQ(HeightModeOf(settings), THeightMode::hmSpeed);
  EXPECT_EQ(settings.WidthText, "7");
  // The index is kept in step with the text: "7" is the seventh entry, counted from 0.
  EXPECT_EQ(settings.WidthIndex, 6);
  EXPECT_FALSE(settings.Extrude);
  EXPECT_EQ(settings.PlacemarkName, "a.trk") << "the name rule's";
  EXPECT_EQ(settings.FolderName, "Tracks") << "stored";
}

}  // namespace
}  // namespace routemill
