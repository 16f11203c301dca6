// "-" as the track (stdin) and as the output (stdout): what a run takes, and how it is named.
#include "cli/standard_streams.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "convert/document_output.h"
#include "settings/settings_keys.h"
#include "support/native_path.h"

namespace routemill {
namespace {

using ::testing::HasSubstr;
using TKind = TOutputTarget::TKind;

// StandardStreamProblem gets the options, the target made from the output text and the number of
// tracks, and returns a message or nothing.
TEST(StandardStreamsTest, DashUsesNeedAnOutputOneTrackForStdoutAndADateForTimes) {
  struct Case {
    std::vector<std::string> inputs;
    std::optional<std::string> output;
    bool time;
    bool date;
    // Handed over as a number of its own, beside the arguments.
    std::size_t tracks;
    const char* problem;  // "" for none
  };
  // With times wanted, "-" has no file name to take a date from, so it needs --date, while a.trk
  // passes without one. Two tracks may go into a folder but not both to stdout.
  const Case cases[] = {
      {{"-"}, "a.kml", false, false, 1, ""},
      {{"-"}, "-", false, false, 1, ""},
      {{"-", "b.trk"}, "out/", false, false, 2, ""},
      {{"a.trk"}, "-", false, false, 1, ""},
      {{"-"}, std::nullopt, false, false, 1, "needs --output"},
      {{"a.trk", "b.trk"}, "-", false, false, 2, "but there are 2 tracks"},
      {{"-"}, "-", true, false, 1, "give --date"},
      {{"-"}, "-", true, true, 1, ""},
      {{"a.trk"}, "-", true, false, 1, ""},  // the date comes from the file's name
  };
  for (const Case& c : cases) {
    TConverterOptions options;
    options.Inputs = c.inputs;
    options.Output = c.output;
    options.Extras.Time = c.time;
    if (c.date) options.Extras.Date = TTrackDate{2008, 7, 3};
    const auto problem = StandardStreamProblem(options, OutputTargetOf(c.output), c.tracks);
    if (*c.problem == '\0') {
      // The message after << is evaluated only when the check fails, which is when there is a
      // problem to dereference.
      EXPECT_FALSE(problem.has_value()) << *problem;
      continue;
    }
    // A missing problem becomes an empty text, which lacks the expected words and fails the check
    // instead of dereferencing nothing.
    EXPECT_THAT(problem.value_or(""), HasSubstr(c.problem)) << c.inputs.at(0);
  }
}

TEST(StandardStreamsTest, MessagesCallTheStreamsStdinAndStdout) {
  EXPECT_EQ(ShownTrackName("-"), "stdin");
  EXPECT_EQ(ShownTrackName("a.trk"), "a.trk");
  // Stdout is recognised by kStandardOutputPath, not by the text "-". OutputTargetOf turns the
  // option "-" into the stdout target, so past that point a plain "-" can only be a file.
  EXPECT_EQ(ShownOutputName(std::string(kStandardOutputPath)), "stdout");
  EXPECT_EQ(ShownOutputName("-"), "-");  // a file of that name, given as ./-
}

// The naming rules name the track from stdin "stdin"; stdout is one output, never skipped.
TEST(StandardStreamsTest, APlanNamesTheTrackFromStdinAndWritesStdoutEvenWithNoClobber) {
  const TBaseSettings base{DefaultSettings(), std::nullopt};
  const TTrackInput inputs[] = {{"-", std::nullopt}};
  TConverterOptions options;
  // Set for both plans below, although it matters only for the second, where stdout must not count
  // as an output that exists already.
  options.NoClobber = true;
  const TOutputTarget folder{TKind::kFolder, testing::NativePath("out/")};
  // The stem is "stdin" and the ending that of the default format, kml.
  EXPECT_EQ(PlanConversions(inputs, base, options, folder).at(0).Settings.OutputFile,
            testing::NativePath("out/stdin.kml"));
  const TOutputTarget stdout_target = OutputTargetOf("-");
  EXPECT_EQ(stdout_target.Kind, TKind::kStdout);
  const TPlannedConversion to_stdout = PlanConversions(inputs, base, options, stdout_target).at(0);
  // The output carries the marker path, while the input is already the shown name "stdin" and no
  // longer "-".
  EXPECT_EQ(to_stdout.Settings.OutputFile, kStandardOutputPath);
  EXPECT_FALSE(to_stdout.Skip) << "stdout is always there";
  EXPECT_EQ(to_stdout.Settings.InputFile, "stdin");
}

}  // namespace
}  // namespace routemill
