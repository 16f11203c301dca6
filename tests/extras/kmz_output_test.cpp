/*
 * Checks the archive writer from outside: a document is handed to TKmzFile with Write, Commit
 * completes the archive, and the file on disk is read back through libzip or GDAL. Each test works
 * in a temporary folder of its own, so listing that folder also shows whether a working file was
 * left behind. The other paths covered are a writer destroyed without Commit and a target whose
 * folder does not exist.
 */
#include "extras/kmz_output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

#include "convert/kml_writer.h"
#include "platform/errors.h"
#include "support/read_back.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The names and contents of the archive's entries, read by libzip.
std::vector<std::pair<std::string, std::string>> Entries(const std::string& path) {
  std::vector<std::pair<std::string, std::string>> entries;
  int error = 0;
  // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive whose headers disagree
  // fails to open here.
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  EXPECT_NE(archive, nullptr) << "libzip error " << error;
  // EXPECT_NE does not end the function, and ASSERT cannot be used in one that returns a value, so
  // the null handle is turned away by hand.
  if (!archive) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    std::string bytes(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    // The buffer has the uncompressed size, so a short read, or the -1 of a failed one, shows up
    // as a different count.
    EXPECT_EQ(zip_fread(file, bytes.data(), bytes.size()), static_cast<zip_int64_t>(stat.size));
    zip_fclose(file);
    entries.emplace_back(stat.name, bytes);
  }
  zip_close(archive);
  return entries;
}

// A document of several megabytes: every byte of it is packed, compressed, in order.
TEST(KmzFile, ArchiveHoldsTheDocumentAsDocKml) {
  testing::TempDir folder;
  const std::string path = folder.Path("track.kmz");
  std::string document;
  // Some 198,000 rounds of about 16 bytes reach 3 MiB, which keeps i * 7919 near 1.57 billion,
  // inside a 32-bit int. A much longer document would need a wider type.
  for (int i = 0; document.size() < (std::size_t{3} << 20); ++i)
    document += "<!-- " + std::to_string(i * 7919 % 100003) + " -->\r\n";
  TKmzFile kmz(path);
  // The pieces end in the middle of comments, and substr shortens the last one.
  for (std::size_t at = 0; at < document.size(); at += 100000) kmz.Write(document.substr(at, 100000));
  kmz.Commit();
  const auto entries = Entries(path);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].first, "doc.kml");
  // Compared inside EXPECT_TRUE so that a failure does not print megabytes of text.
  EXPECT_TRUE(entries[0].second == document) << "the packed document differs";
  EXPECT_LT(testing::ReadFile(path).value().size(), document.size() / 2);
  EXPECT_THAT(folder.Entries(), ElementsAre("track.kmz"));
}

TEST(KmzFile, GdalReadsTheTrackInside) {
  if (!testing::HasProgram("ogrinfo")) GTEST_SKIP() << "no ogrinfo";
  testing::TempDir folder;
  const std::string path = folder.Path("track.kmz");
  TConversionSettings settings;
  settings.PlacemarkName = "RouteXY";
  TKmzFile kmz(path);
  TKmlDocumentWriter writer(settings, kmz);
  const TTrackPoint points[] = {{"3.1", "43.1", "0"}, {"3.2", "43.2", "0"}};
  writer.AddPoints(points);
  writer.Finish();
  kmz.Commit();
  // The first source lets GDAL find the document in the archive, the second names the entry
  // itself.
  for (const std::string& source : {path, "/vsizip/" + path + "/doc.kml"}) {
    const auto read = testing::ReadWithGdal(source);
    ASSERT_EQ(read.size(), 1u) << source;
    EXPECT_EQ(read[0].fields.at("Name"), "RouteXY");
    EXPECT_EQ(read[0].geometry, "LINESTRING Z (3.1 43.1 0,3.2 43.2 0)");
  }
}

// Until the archive is complete, the file that had the name stays, and nothing else is left.
TEST(KmzFile, TargetReplacedOnlyAtCommit) {
  testing::TempDir folder;
  const std::string path = folder.Path("track.kmz");
  testing::WriteFile(path, "before");
  {
    // The block ends without Commit, so the destructor has to drop the unfinished archive.
    TKmzFile kmz(path);
    kmz.Write("<kml/>");
  }
  EXPECT_EQ(testing::ReadFile(path), "before");
  EXPECT_THAT(folder.Entries(), ElementsAre("track.kmz"));
  TKmzFile kmz(path);
  kmz.Write("<kml/>");
  kmz.Commit();
  EXPECT_THAT(Entries(path), ElementsAre(std::pair<std::string, std::string>("doc.kml", "<kml/>")));
}

TEST(KmzFile, MissingFolderRaisesTheCreateError) {
  testing::TempDir folder;
  const std::string path = folder.Path("missing/track.kmz");
  try {
    // The error has to come from the constructor, as nothing is written or committed here.
    TKmzFile kmz(path);
    FAIL() << "no error";
  } catch (const EFCreateError& error) {
    EXPECT_THAT(error.what(), HasSubstr(path));
  }
}

}  // namespace
}  // namespace routemill
