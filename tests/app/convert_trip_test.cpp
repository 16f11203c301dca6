// The converter's options for many tracks, as a script runs them: --summary and --merge.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "converter_folder_test.h"
#include "support/program_run.h"
#include "support/read_back.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs the converter as a child process in a temporary folder and checks its exit status, its two
// output streams and the files it leaves there. Input tracks must be in the folder before Convert
// is called, because the program starts with that folder as its working directory and finds the
// relative names in its arguments there. Lines cuts the captured output into rows for exact
// comparison, while written documents are read back through GDAL or gpsbabel, so the checks see
// what another program would see. Status 1 stands for a run in which a track failed, status 2 for
// arguments that were refused.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only text closed by a newline becomes a line: "a\nb" gives just "a". A last row printed
  // without its newline would therefore be missing from the comparison, and empty output gives an
  // empty list.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

class TripTest : public testing::ConverterFolderTest {
 protected:
  TripTest() : ConverterFolderTest("routemill trip-") {}

  testing::ProgramRun Convert(std::vector<std::string> arguments) const {
    // RunInFolder takes the program's path as the first argument, so both entries go in front of
    // the test's own. With --no-settings there, a test states in its arguments whatever differs
    // from the built-in behaviour.
    arguments.insert(arguments.begin(), {ROUTEMILL_CONVERTER, "--no-settings"});
    return RunInFolder(std::move(arguments));
  }
};

// The help tells each of these options within 80 columns.
TEST_F(TripTest, TheHelpDescribesTheOptionsForManyTracks) {
  const testing::ProgramRun run = Convert({"--help"});
  EXPECT_EQ(run.exit_status, 0);
  for (const char* option :
       {"--merge", "--summary", "--describe", "--simplify METRES", "geojson"}) {
    const std::size_t at = run.out.find(option);
    // The position is used in arithmetic below, so a missing option has to end the test here.
    ASSERT_NE(at, std::string::npos) << option;
    // When the option stands on the first line, rfind gives npos, and adding 1 wraps round to 0,
    // the start of the text.
    const std::size_t line = run.out.rfind('\n', at) + 1;
    EXPECT_LE(run.out.find('\n', at) - line, 80u) << option;
    // The line after the option's is measured too, as a description may run on. Newlines at 100
    // and 181 make it 181 - 100 - 1 = 80 characters, which just passes; with no further newline,
    // npos makes the result huge and the check fails.
    EXPECT_LE(run.out.find('\n', run.out.find('\n', at) + 1) - run.out.find('\n', at) - 1, 80u)
        << option;
  }
}

// One row per track in the order given, after the header; a track that fails has none.
TEST_F(TripTest, SummaryPrintsARowPerTrackInsteadOfTheVerboseLines) {
  AddTrack("track20080703_173036.trk", "track20080703_173036.trk");
  AddTrack("A_20080712_100501.trk", "A_20080712_100501.trk");
  // The missing track stands between two good ones, so the second row also proves that the run
  // goes on after a failure.
  const testing::ProgramRun run =
      Convert({"--summary", "-v", "--filter", "-o", "./", "track20080703_173036.trk", "missing.trk",
               "A_20080712_100501.trk"});
  EXPECT_EQ(run.exit_status, 1);
  // The exact list leaves no room for verbose lines, although -v is given. The second track has 0
  // s of moving time and so an empty avg_kmh between two commas, not a zero. In the first, 107.03
  // km/h over 1 s is 0.02973 km, printed as 0.030: the average comes from the unrounded distance.
  EXPECT_THAT(Lines(run.out),
              ElementsAre("track,points,distance_km,duration_s,moving_s,avg_kmh,max_kmh,"
                          "min_height,max_height",
                          "track20080703_173036.trk,41,0.030,40,1,107.03,3.38916,6.55,343.54",
                          "A_20080712_100501.trk,19,0.007,38,0,,0.20372,53.55,334.73"));
  // The failure is told on stderr, which keeps stdout a plain table for a script.
  EXPECT_THAT(run.err, HasSubstr("missing.trk"));
}

// Every format: one document with a line per track in the order given, each in the next colour
// of the palette, named by the naming rules, with its own times; the missing track is reported
// and left out.
TEST_F(TripTest, MergeWritesOneDocumentOfTheTracksInEveryFormat) {
  // The files are read back by these external programs; without them there is nothing to compare,
  // so the test is skipped rather than failed.
  if (!testing::HasProgram("ogrinfo") || !testing::HasProgram("gpsbabel"))
    GTEST_SKIP() << "no ogrinfo or gpsbabel";
  AddTrack("track20080703_173036.trk", "track20080703_173036.trk");
  AddTrack("A_20080712_100501.trk", "A_20080712_100501.trk");
  for (const std::string format : {"kml", "kmz", "gpx", "geojson"}) {
    const std::string output = "trip." + format;
    const testing::ProgramRun run =
        Convert({"--merge", "--time", "--split-gap", "10", "--format", format, "-o", output,
                 "track20080703_173036.trk", "missing.trk", "A_20080712_100501.trk"});
    EXPECT_EQ(run.exit_status, 1) << format;
    EXPECT_THAT(run.err, HasSubstr("missing.trk: "));
    EXPECT_THAT(run.err, HasSubstr("1 of 3 tracks failed"));
    if (format == "gpx") {
      // This reader's list covers the whole file, so the points of both tracks add up: 41 + 21 =
      // 62.
      EXPECT_EQ(testing::ReadGpxWithGpsbabel(Path(output)).size(), 41u + 21u);
      const auto tracks = testing::ReadWithGdal(Path(output));
      std::vector<std::string> names;
      for (const auto& feature : tracks) {
        // GDAL shows a GPX file as several layers, with the points of the tracks in one of their
        // own; counting features without this filter would mix points with tracks.
        if (feature.layer == "tracks") names.push_back(feature.fields.at("name"));
      }
      // The name rule turns the first file name into a date and a number; the second does not fit
      // it and stays as it is.
      EXPECT_THAT(names, ElementsAre("03.07.2008 173036", "A_20080712_100501.trk"));
      continue;
    }
    // A KMZ file is a zip archive, and GDAL reads a member of it through the /vsizip/ prefix.
    const std::string source =
        format == "kmz" ? "/vsizip/" + Path(output) + "/doc.kml" : Path(output);
    const auto features = testing::ReadWithGdal(source);
    // The checks below index both features, so any other count has to stop the test. Two features
    // also mean that --split-gap has not turned a track into several of them.
    ASSERT_EQ(features.size(), 2u) << format;
    EXPECT_EQ(testing::WktPositions(features[0].geometry).size(), 41u) << format;
    // The fixture has 23 lines, 2 of them with null positions, which leaves 21.
    EXPECT_EQ(testing::WktPositions(features[1].geometry).size(), 21u) << format;
    if (format == "geojson") {
      EXPECT_EQ(features[0].fields.at("stroke"), "#E41A1C");
      EXPECT_EQ(features[1].fields.at("stroke"), "#377EB8");
      EXPECT_EQ(features[1].fields.at("name"), "A_20080712_100501.trk");
      continue;
    }
    EXPECT_EQ(features[0].layer, "Tracks");
    EXPECT_EQ(features[0].fields.at("Name"), "03.07.2008 173036");
    EXPECT_EQ(features[0].fields.at("begin"), "2008/07/03 15:30:36+00");
    EXPECT_THAT(features[0].fields.at("Style"), HasSubstr("c:#E41A1C"));
    EXPECT_EQ(features[1].fields.at("Name"), "A_20080712_100501.trk");
    // The seconds differ from those in the file name, 100501, so this time is not simply the
    // name's digits moved by whole hours.
    EXPECT_EQ(features[1].fields.at("begin"), "2008/07/12 08:05:58+00");
    EXPECT_THAT(features[1].fields.at("Style"), HasSubstr("c:#377EB8"));
  }
}

TEST_F(TripTest, MergeNumbersTheGivenNameAndGivesAllTheGivenColour) {
  if (!testing::HasProgram("ogrinfo")) GTEST_SKIP() << "no ogrinfo";
  AddTrack("a.trk", "track20080703_173036.trk");
  AddTrack("b.trk", "A_20080712_100501.trk");
  // One --name serves two tracks, so a number is added to tell the lines apart, and one --color
  // takes the place of the palette for both.
  const testing::ProgramRun run = Convert(
      {"--merge", "--name", "Trip", "--color", "#00FF00", "-o", "trip.kml", "a.trk", "b.trk"});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const auto features = testing::ReadWithGdal(Path("trip.kml"));
  ASSERT_EQ(features.size(), 2u);
  EXPECT_EQ(features[0].fields.at("Name"), "Trip 1");
  EXPECT_EQ(features[1].fields.at("Name"), "Trip 2");
  for (const auto& feature : features)
    EXPECT_THAT(feature.fields.at("Style"), HasSubstr("c:#00FF00"));
}

TEST_F(TripTest, MergeNeedsAnOutputFileAndWritesNothingWithoutATrack) {
  AddTrack("a.trk", "track20080703_173036.trk");
  fs::create_directory(Path("folder"));
  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* message;
  };
  // Status 2 marks arguments refused as such, status 1 a valid command none of whose tracks could
  // be read. "folder" is refused because a folder of that name exists, "new/" for its closing
  // slash alone, as nothing of that name is there.
  const Case cases[] = {
      {{"--merge", "a.trk"}, 2, "--merge requires --output"},
      {{"--merge", "-o", "folder", "a.trk"}, 2, "--merge writes one file"},
      {{"--merge", "-o", "new/", "a.trk"}, 2, "--merge writes one file"},
      {{"--merge", "-o", "trip.kml", "missing.trk", "gone.trk"}, 1, "2 of 2 tracks failed"},
  };
  for (const Case& c : cases) {
    const testing::ProgramRun run = Convert(c.arguments);
    EXPECT_EQ(run.exit_status, c.status) << c.message;
    EXPECT_THAT(run.err, HasSubstr(c.message));
  }
  // After the four runs the folder holds just what the test put there: no trip.kml from the last
  // case and no folder made for "new/".
  EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"a.trk", "folder"}));
  EXPECT_TRUE(fs::is_empty(Path("folder")));
}

// The names --merge and --summary print are quoted as every name the converter prints: a name
// cannot talk to the terminal through them.
TEST_F(TripTest, MergeAndSummaryPrintNamesQuoted) {
  // ESC ] 0 ; text BEL is the sequence by which a program sets the title of a terminal window. The
  // hex escape ends at the bracket, which is no hex digit.
  const std::string evil = "evil\x1b]0;PWNED\a";
  // The expected form is shell quoting: plain stretches stand in '...' and control bytes in
  // $'...', with ESC as \033 and BEL as \a. Whatever follows the BEL opens a new quoted stretch,
  // hence the separate '.trk' and '-missing.trk' in the checks below.
  const std::string quoted = "'evil'$'\\033'']0;PWNED'$'\\a'";
  AddTrack(evil + ".trk", "track20080703_173036.trk");
  const testing::ProgramRun merged =
      Convert({"--merge", "-v", "-o", "trip.kml", evil + ".trk", evil + "-missing.trk"});
  EXPECT_EQ(merged.exit_status, 1);
  EXPECT_THAT(merged.out, StartsWith(quoted + "'.trk' -> trip.kml: 41 lines read"));
  EXPECT_THAT(merged.err, HasSubstr("routemill-convert: " + quoted + "'-missing.trk': "));
  const testing::ProgramRun summary = Convert({"--summary", evil + ".trk"});
  EXPECT_THAT(Lines(summary.out), ElementsAre(StartsWith("track,"), StartsWith(quoted + "'.trk',")));
  // Both streams of both runs are searched, so a raw ESC in any message, not just in the ones
  // matched above, fails the test.
  for (const testing::ProgramRun* run : {&merged, &summary})
    EXPECT_EQ((run->out + run->err).find('\x1b'), std::string::npos) << run->out << run->err;
}

TEST_F(TripTest, MergeSummaryEndsWithTheTotal) {
  AddTrack("a.trk", "track20080703_173036.trk");
  AddTrack("b.trk", "A_20080712_100501.trk");
  const testing::ProgramRun run =
      Convert({"--merge", "--summary", "--filter", "-o", "trip.geojson", "a.trk", "b.trk"});
  EXPECT_EQ(run.exit_status, 0) << run.err;
  // The total adds the points (41 + 19 = 60), distances and times, and takes the extremes of speed
  // and height. Its average is the whole distance over the whole moving time, not a mean of the
  // rows: 131.84 km/h over 1 s is 0.0366 km, which includes the distance of the track that has no
  // moving time.
  EXPECT_THAT(Lines(run.out), ElementsAre(StartsWith("track,points,"),
                                          "a.trk,41,0.030,40,1,107.03,3.38916,6.55,343.54",
                                          "b.trk,19,0.007,38,0,,0.20372,53.55,334.73",
                                          "total,60,0.037,78,1,131.84,3.38916,6.55,343.54"));
}

// Memory stays that of one track, however many and large the tracks are.
TEST_F(TripTest, MergingTwoLargeTracksWithTimesTakesLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' memory is no measure";
#endif
  constexpr int kLines = 1'000'000;
  for (const char* name : {"track20091106_100000.trk", "track20091107_100000.trk"}) {
    // Binary mode keeps the \r\n written below as it is.
    std::FILE* file = std::fopen(Path(name).c_str(), "wb");
    ASSERT_TRUE(file);
    for (int i = 0; i < kLines; ++i) {
      const int second = i % 86400;
      std::fprintf(file, "%d, %02d%02d%02d, %.6f, %.6f, %d.5, %d.25, 2, 1.100000, 8\r\n", i,
                   second / 3600, second / 60 % 60, second % 60, 8 + i * 1e-6,
                   50 + (i % 1000) * 1e-6, 100 + i % 50, i % 120);
    }
    // Closing flushes the buffered rest to the file; the converter would otherwise read a track
    // cut short.
    std::fclose(file);
  }
  // The peak of the largest child waited for: alone in its process (as ctest runs each test),
  // the converter's.
  constexpr long kMostKb = 48 * 1024;
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  // The figure is the highest of all children waited for so far and never falls. If it is above
  // the limit before the run, it can say nothing about the converter.
  if (usage.ru_maxrss > kMostKb) GTEST_SKIP() << "an earlier program of this process took more";
  const testing::ProgramRun run = Convert({"--merge", "--time", "-o", "trip.kml",
                                           "track20091106_100000.trk", "track20091107_100000.trk"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  getrusage(RUSAGE_CHILDREN, &usage);
  EXPECT_LE(usage.ru_maxrss, kMostKb) << "KB";
  // More than 80,000,000 bytes are expected, well above the limit of 48 * 1024 KB, about
  // 50,300,000 bytes. A converter that held the whole document in memory could not meet both
  // checks.
  EXPECT_GT(fs::file_size(Path("trip.kml")), 2u * kLines * 40);
}

}  // namespace
}  // namespace routemill
