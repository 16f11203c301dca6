// The converter's command line read into its options.
#include "cli/converter_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Hands argument lists straight to the parser, without starting the converter, and checks the
// TParsedCommandLine that comes back. Options is filled when there is something to convert;
// otherwise ExitStatus tells how the program is to end, with the text for the user in Out or Err.
// A request such as --list-colors also leaves Options empty, but with status 0, so the missing
// options alone do not mean an error. Parse leaves out the program's name and passes a fixed 3,
// which comes back as the number of jobs when --jobs is not given.
TParsedCommandLine Parse(std::vector<std::string> arguments) {
  return ParseConverterArguments(arguments, 3);
}

TEST(ConverterOptionsTest, TheExtrasBecomeTheOutputOptions) {
  const TParsedCommandLine parsed =
      Parse({"--time", "--date", "2008-07-03", "--filter", "--max-speed", "120.5", "--split-gap",
             "90", "--format", "gpx", "--color-by", "speed", "a.trk"});
  // Options is dereferenced below, so a refused command line has to stop the test here, with the
  // parser's message.
  ASSERT_TRUE(parsed.Options) << parsed.Err;
  const TOutputOptions& extras = parsed.Options->Extras;
  EXPECT_TRUE(extras.Time);
  ASSERT_TRUE(extras.Date);
  EXPECT_EQ(extras.Date->Day, 3);
  EXPECT_TRUE(extras.Filter);
  // 120.5 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(extras.MaxSpeedKmh, 120.5);
  EXPECT_EQ(extras.SplitGapSeconds, 90.0);
  EXPECT_EQ(extras.Format, OutputFormatNamed("gpx"));
  EXPECT_TRUE(extras.ColorBySpeed);
}

TEST(ConverterOptionsTest, WithoutOptionsEverythingIsAsTheWindowDoesIt) {
  const TParsedCommandLine parsed = Parse({"a.trk", "folder"});
  ASSERT_TRUE(parsed.Options) << parsed.Err;
  const TConverterOptions& options = *parsed.Options;
  EXPECT_EQ(options.Inputs, (std::vector<std::string>{"a.trk", "folder"}));
  EXPECT_TRUE(options.Extras.IsDefault());
  // The limit has its value even though filtering is off; --filter alone would use it.
  EXPECT_EQ(options.Extras.MaxSpeedKmh, 300);
  EXPECT_EQ(options.Source, TSettingsSource::kWindowFile);
  EXPECT_FALSE(options.Output);
  // A single override that is set makes the whole expression true, so this covers every one named
  // here.
  EXPECT_FALSE(options.Overrides.FolderName || options.Overrides.PlacemarkName ||
               options.Overrides.Description || options.Overrides.LineColor ||
               options.Overrides.Transparency || options.Overrides.WidthText ||
               options.Overrides.Height || options.Overrides.NoExtrude);
  EXPECT_EQ(options.Jobs, 3u);
}

// An empty text given to an option is a value of its own, not the option's absence.
TEST(ConverterOptionsTest, EmptyTextsAreValues) {
  // The "--" ends the options; without it "-a.trk" would be read as one.
  const TParsedCommandLine parsed =
      Parse({"--name", "", "--folder-name", "", "--description", "", "--", "-a.trk"});
  ASSERT_TRUE(parsed.Options) << parsed.Err;
  // An optional without a value does not equal "", so these comparisons fail both for a lost
  // option and for a wrong text.
  EXPECT_EQ(parsed.Options->Overrides.PlacemarkName, "");
  EXPECT_EQ(parsed.Options->Overrides.FolderName, "");
  EXPECT_EQ(parsed.Options->Overrides.Description, "");
  EXPECT_EQ(parsed.Options->Inputs, std::vector<std::string>{"-a.trk"});
}

TEST(ConverterOptionsTest, AUsageErrorNamesTheFaultAndEndsWithStatusTwo) {
  // Besides bad values, the list holds faults of combination: a speed limit without the filter it
  // belongs to, two options that contradict each other, and an option given twice.
  const std::vector<std::vector<std::string>> cases = {
      {"--split-gap", "-1", "a.trk"},
      {"--max-speed", "-5", "--filter", "a.trk"},
      {"--max-speed", "200", "a.trk"},  // without --filter
      {"--format", "kmlx", "a.trk"},
      {"--color-by", "height", "a.trk"},
      {"--width", "wide", "a.trk"},
      {"--quiet", "--verbose", "a.trk"},
      {"--name", "a", "--name", "b", "a.trk"},
  };
  for (const auto& arguments : cases) {
    const TParsedCommandLine parsed = Parse(arguments);
    EXPECT_FALSE(parsed.Options) << ::testing::PrintToString(arguments);
    EXPECT_EQ(parsed.ExitStatus, kExitUsage) << ::testing::PrintToString(arguments);
    // Searching backwards from position 0 can match only at 0, so this tests for a prefix.
    EXPECT_EQ(parsed.Err.rfind("routemill-convert: ", 0), 0u) << parsed.Err;
  }
}

#ifndef _WIN32
// A settings file that cannot be read is refused as a missing one is, with the reason; it would
// otherwise give the values of a first start without a word.
TEST(ConverterOptionsTest, AnUnreadableSettingsFileIsAUsageError) {
  testing::TempDir dir;
  // Opening a FIFO for reading waits for a writer, and none ever comes here; /dev/zero in the list
  // below has no end. Both must be refused by their kind, before any attempt to read them through.
  const std::string fifo = dir.Path("fifo.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string locked = dir.Path("locked.ini");
  // The text is written before the permissions are taken away, as afterwards an ordinary user
  // could not write it.
  testing::WriteFile(locked, "[googleearth]\n");
  ::chmod(locked.c_str(), 0);
  struct Case {
    std::string path, reason;
  };
  std::vector<Case> cases = {{fifo, "not a regular file"},
                             {"/dev/zero", "not a regular file"},
                             {dir.Path("missing.ini"), "No such file or directory"}};
  // Root may read a file whatever its mode, and the refusal would not come, so the case is added
  // only when this user is really kept out.
  if (::access(locked.c_str(), R_OK) != 0) cases.push_back({locked, "Permission denied"});
  for (const Case& c : cases) {
    const TParsedCommandLine parsed = Parse({"--settings", c.path, "a.trk"});
    EXPECT_FALSE(parsed.Options) << c.path;
    EXPECT_EQ(parsed.ExitStatus, kExitUsage) << c.path;
    EXPECT_NE(parsed.Err.find("cannot read the settings file " + c.path + ": " + c.reason),
              std::string::npos)
        << parsed.Err;
  }
  // The counter-check: the same text as in the locked file is accepted when it can be read, so the
  // refusals above are not about the content.
  testing::WriteFile(dir.Path("good.ini"), "[googleearth]\n");
  EXPECT_TRUE(Parse({"--settings", dir.Path("good.ini"), "a.trk"}).Options);
}
#endif

// A bad value is named with what the option takes, in one short line; "nan" and "inf" are no
// numbers of an option.
TEST(ConverterOptionsTest, ABadValueGetsAShortMessageOfItsOwn) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // "nan" is false in every comparison, so a test such as "value <= 0" would let it through. The
  // --max-speed case brings --filter along, since without it the message would be about the
  // missing filter.
  const Case cases[] = {
      {{"--width", "nan"}, "--width: 'nan' is not a number above 0"},
      {{"--width", "inf"}, "--width: 'inf' is not a number above 0"},
      {{"--width", "abc"}, "--width: 'abc' is not a number above 0"},
      {{"--width", "0"}, "--width: '0' is not a number above 0"},
      {{"--split-gap", "nan"}, "--split-gap: 'nan' is not a number, 0 or more"},
      {{"--split-gap", "-inf"}, "--split-gap: '-inf' is not a number, 0 or more"},
      {{"--filter", "--max-speed", "nan"}, "--max-speed: 'nan' is not a number above 0"},
      {{"--transparency", "256"}, "--transparency: '256' is not a whole number from 0 to 255"},
      {{"--transparency", "1.5"}, "--transparency: '1.5' is not a whole number from 0 to 255"},
      {{"--jobs", "0"}, "--jobs: '0' is not a whole number from 1 to 1024"},
      {{"--height", "up"}, "--height: 'up' is not one of altitude, speed or clamped"},
      {{"--format", "kmlx"}, "--format: 'kmlx' is not one of kml, kmz, gpx or geojson"},
      {{"--color-by", "height"}, "--color-by: 'height' is not speed"},
  };
  for (const Case& c : cases) {
    // The track makes the command line complete, which leaves the bad value as its one fault.
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("a.trk");
    const TParsedCommandLine parsed = Parse(arguments);
    EXPECT_EQ(parsed.ExitStatus, kExitUsage) << c.message;
    // Only the first line is compared, so further lines may follow it; without a newline, substr
    // takes the whole text.
    EXPECT_EQ(parsed.Err.substr(0, parsed.Err.find('\n')), "routemill-convert: " + c.message);
  }
  // Fractions and exponents are numbers too: 1e3 is a width of 1000.
  for (const char* width : {"0.5", "5", "1e3"}) {
    EXPECT_TRUE(Parse({"--width", width, "a.trk"}).Options) << width;
  }
}

TEST(ConverterOptionsTest, TheColourNamesAreListedOnRequestAndForAnUnknownName) {
  const TParsedCommandLine list = Parse({"--list-colors"});
  EXPECT_FALSE(list.Options);
  EXPECT_EQ(list.ExitStatus, 0);
  // The spaces around the names belong to the check: they show whole words set in columns, and the
  // newline shows that the colour value ends its row.
  EXPECT_THAT(list.Out, AllOf(HasSubstr("Red "), HasSubstr(" Rot "), HasSubstr("#FF0000\n"),
                              HasSubstr("Dark blue "), HasSubstr("Button face ")));
  // One newline per row, so this number has to change with the list of colours.
  EXPECT_EQ(std::count(list.Out.begin(), list.Out.end(), '\n'), 50);

  const TParsedCommandLine unknown = Parse({"--color", "Purpel", "a.trk"});
  EXPECT_EQ(unknown.ExitStatus, kExitUsage);
  // The message gives the known names along with the refusal, so the right spelling, Purple, is
  // there to be found.
  EXPECT_THAT(unknown.Err, AllOf(StartsWith("routemill-convert: --color: 'Purpel' is no colour"),
                                 HasSubstr("Black, Brown, "), HasSubstr("Purple"),
                                 HasSubstr("--list-colors")));
}

TEST(ConverterOptionsTest, TheHelpFitsIn80Columns) {
  const TParsedCommandLine parsed = Parse({"--help"});
  ASSERT_EQ(parsed.ExitStatus, 0);
  std::istringstream lines(parsed.Out);
  int count = 0;
  // getline drops the newline, so the size is that of the text alone, counted in bytes.
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_LE(line.size(), 80u) << line;
  }
  // An empty help text would pass the loop without a single check; the count rules that out.
  EXPECT_GT(count, 20);
}

}  // namespace
}  // namespace routemill
