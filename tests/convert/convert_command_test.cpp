/*
 * Exercises the checks made on the input and output paths before a conversion, then the conversion
 * itself, working on real files in temporary folders. The checks get settings and are compared by
 * the message they return, with nullopt standing for acceptance. Conversions are judged by the
 * document they leave on disk, which is read back as text, through an XML parser or, outside
 * Windows, through GDAL's ogr2ogr. The GDAL tests pass a recorded track through the converter to a
 * CSV table and look for the expected values there.
 */
#include "convert/convert_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "parsed_kml.h"
#include "platform/errors.h"
#ifndef _WIN32
#include "support/read_back.h"
#endif
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Optional;

const std::string kTrack = std::string(ROUTEMILL_FIXTURES_DIR) + "/track20080703_173036.trk";

TEST(CheckConversionFiles, FirstFailingCheckDecides) {
  testing::TempDir folder;
  const std::string input = folder.Path("in.trk");
  // An empty file is enough here, because the accepted cases depend on the input's existence and
  // not on its content.
  testing::WriteFile(input, "");
  std::filesystem::create_directory(folder.Path("dir.trk"));
  struct Case {
    std::string input, output;
    std::optional<std::string> message;
  };
  // Several rows break more than one rule, which pins the order: with both paths empty the input
  // is reported, and a missing input is reported ahead of an empty output. The directory row shows
  // that an existing path which is not a file counts as absent.
  const Case cases[] = {
      {"", "", "No Input File selected."},
      {"", folder.Path("out.kml"), "No Input File selected."},
      {folder.Path("none.trk"), "", "Input File doesn't exist."},
      {folder.Path("dir.trk"), folder.Path("out.kml"), "Input File doesn't exist."},
      {input, "", "No Output File specified."},
      {input, input, "Output File is the Input File."},
      {input, folder.Path("missing/out.kml"), std::nullopt},  // surfaces when saving
      {input, " ", std::nullopt},                             // only empty counts as missing
      {input, folder.Path("out.kml"), std::nullopt},
  };
  for (const Case& c : cases) {
    TConversionSettings settings;
    settings.InputFile = c.input;
    settings.OutputFile = c.output;
    EXPECT_EQ(CheckConversionFiles(settings), c.message) << c.input << " -> " << c.output;
  }
}

TEST(CheckConversionFiles, OtherNamesOfTheInputFileAreRefused) {
  testing::TempDir folder;
  const std::string input = folder.Path("in.trk");
  testing::WriteFile(input, "track");
  // A hard link is a second name for the same file, so comparing path texts, even normalised ones,
  // cannot detect it.
  std::filesystem::create_hard_link(input, folder.Path("hard.kml"));
  std::vector<std::string> outputs = {folder.Path("hard.kml"), folder.Path("./in.trk"),
                                      folder.Path("sub/../in.trk")};
#ifdef _WIN32
  outputs.push_back(folder.Path("IN.TRK"));  // names do not tell letter case apart
#else
  std::filesystem::create_symlink(input, folder.Path("link.kml"));
  outputs.push_back(folder.Path("link.kml"));
#endif
  for (const std::string& output : outputs) {
    // The path through "sub/.." resolves on POSIX systems only while "sub" exists. Repeating the
    // call on later rounds is harmless, since an existing directory is no error.
    std::filesystem::create_directories(folder.Path("sub"));
    TConversionSettings settings;
    settings.InputFile = input;
    settings.OutputFile = output;
    EXPECT_THAT(CheckConversionFiles(settings),
                Optional(std::string("Output File is the Input File.")))
        << output;
  }
  // The refusals must also leave the input's content as it was.
  EXPECT_EQ(testing::ReadFile(input), "track");
}

TEST(ConvertTrackFile, TrackWithoutRecordsGivesCompleteDocument) {
  testing::TempDir folder;
  TConversionSettings settings;
  settings.InputFile = folder.Path("in.trk");
  settings.OutputFile = folder.Path("out.kml");
  // Neither the text line nor the blank one is a record, so the list of coordinates stays empty.
  testing::WriteFile(settings.InputFile, "no record here\r\n\r\n");
  ConvertTrackFile(settings);
  const std::string written = testing::ReadFile(settings.OutputFile).value();
  EXPECT_THAT(written, HasSubstr("<coordinates>\r\n</coordinates>\r\n"));
  const testing::ParsedKml parsed = testing::ParseKml(written);
  EXPECT_TRUE(parsed.well_formed) << parsed.error;
  // The file holds CR LF between the tags, but an XML parser normalises line ends, so a single LF
  // remains.
  EXPECT_EQ(parsed.coordinates, "\n");
}

TEST(ConvertTrackFile, MissingInputRaisesOpenErrorAndWritesNothing) {
  testing::TempDir folder;
  TConversionSettings settings;
  settings.InputFile = folder.Path("in.trk");
  settings.OutputFile = folder.Path("out.kml");
  EXPECT_THROW(ConvertTrackFile(settings), EFOpenError);
  // An empty folder proves that the failed open left no output file behind, not even an empty one.
  EXPECT_TRUE(folder.Entries().empty());
}

#ifndef _WIN32  // GDAL's command-line tools are a Linux package here
using testing::RunCommand;

// GDAL reads the written file as an independent KML reader: one line string through all 41
// positions of the track, in order, with the altitude as third coordinate.
TEST(ConvertTrackFile, GdalReadsTheTrackBack) {
  if (::system("command -v ogr2ogr > /dev/null 2>&1") != 0) GTEST_SKIP() << "no ogr2ogr";
  testing::TempDir folder;
  TConversionSettings settings;
  settings.InputFile = kTrack;
  settings.OutputFile = folder.Path("out.kml");
  settings.PlacemarkName = "RouteXY";
  settings.ExportHeight = true;
  ConvertTrackFile(settings);
  const testing::ParsedKml parsed =
      testing::ParseKml(testing::ReadFile(settings.OutputFile).value());
  EXPECT_TRUE(parsed.well_formed) << parsed.error;

  const std::string csv = folder.Path("out.csv");
  // AS_WKT puts the geometry into a text column of the CSV, where the points can be compared as
  // written.
  RunCommand("ogr2ogr -f CSV -lco GEOMETRY=AS_WKT '" + csv + "' '" + settings.OutputFile +
             "' 2>&1");
  const std::string table = testing::ReadFile(csv).value();
  const auto open = table.find("LINESTRING Z (");
  // Stops the test here, as the offsets below would be meaningless with npos.
  ASSERT_NE(open, std::string::npos) << table;
  const auto close = table.find(')', open);
  std::vector<std::string> coordinates;
  // The searched text "LINESTRING Z (" is 14 characters long, so the slice starts at the first
  // coordinate and ends before the closing bracket.
  std::stringstream list(table.substr(open + 14, close - open - 14));
  for (std::string item; std::getline(list, item, ',');) coordinates.push_back(item);
  // Must be an ASSERT, because the lines below index into the vector.
  ASSERT_EQ(coordinates.size(), 41u);
  EXPECT_EQ(coordinates.front(), "3.19827 43.330235 236.6");
  EXPECT_EQ(coordinates[14], "3.198282 43.330257 6.55");
  EXPECT_EQ(coordinates.back(), "3.198205 43.330257 212.9");
  EXPECT_THAT(table, HasSubstr("RouteXY"));
}

// The altitude mode of every height mode is one that KML defines, so GDAL keeps it (it drops a
// value it does not know).
TEST(ConvertTrackFile, GdalReadsTheAltitudeModeOfEveryHeightMode) {
  if (::system("command -v ogr2ogr > /dev/null 2>&1") != 0) GTEST_SKIP() << "no ogr2ogr";
  struct Case {
    bool export_height, speed_as_height;
    const char* mode;
  };
  // The last row covers both flags off; no row sets both.
  const Case cases[] = {{true, false, "absolute"},
                        {false, true, "relativeToGround"},
                        {false, false, "clampToGround"}};
  for (const Case& c : cases) {
    testing::TempDir folder;
    TConversionSettings settings;
    settings.InputFile = kTrack;
    settings.OutputFile = folder.Path("out.kml");
    settings.ExportHeight = c.export_height;
    settings.SpeedAsHeight = c.speed_as_height;
    ConvertTrackFile(settings);
    const std::string csv = folder.Path("out.csv");
    RunCommand("ogr2ogr -f CSV '" + csv + "' '" + settings.OutputFile + "' 2>&1");
    // A missing table becomes empty text, so the expectations below fail with the mode named
    // instead of an exception ending the test.
    std::stringstream table(testing::ReadFile(csv).value_or(""));
    std::string header, row;
    std::getline(table, header);
    std::getline(table, row);
    EXPECT_THAT(header, HasSubstr("altitudeMode")) << c.mode;
    // The commas on both sides make the mode match as a whole field, not as part of a longer
    // value.
    EXPECT_THAT(row, HasSubstr("," + std::string(c.mode) + ",")) << header << "\n" << row;
  }
}
#endif

}  // namespace
}  // namespace routemill
