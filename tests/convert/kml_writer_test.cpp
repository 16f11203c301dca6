/*
 * Tests the way from a conversion's settings to a KML file on disk: a colour number turned into
 * text, the document built from settings and points, and that text saved under a path. Documents
 * are compared line by line and also read back through ParseKml, so the exact text and what an XML
 * reader makes of it are both pinned. The saving tests look at the folder as well as the file, to
 * notice anything left behind. System colours, the current folder and the file-size limit reach
 * beyond a single test, so the tests that change them keep the old value and put it back.
 */
#include "convert/kml_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "parsed_kml.h"
#include "platform/errors.h"
#include "platform/system_colors.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace std::string_literals;

// Gives the texts between line ends, without the line ends: for "a\r\nb\r\n" start moves from 0 to
// 3 to 6, which is the size, and the result is a and b. A lone CR or LF does not split; it stays
// inside its line, where a comparison with the expected text fails.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  // The loop adds only lines closed by CR LF, so a rest after the last one would be dropped
  // without notice. Empty text passes and gives no lines.
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// The document checked by libxml2 before anything else is looked at.
testing::ParsedKml ParseWellFormed(const std::string& document) {
  testing::ParsedKml parsed = testing::ParseKml(document);
  // EXPECT lets the caller go on. After a parse error ParseKml returns before it reads any text,
  // so the caller's own comparisons may fail too.
  EXPECT_TRUE(parsed.well_formed) << parsed.error;
  return parsed;
}

TEST(KmlColorText, AlphaThenBlueGreenRed) {
  struct Case {
    std::int32_t color;
    int transparency;
    const char* expected;
  };
  // The first byte is 255 less the transparency: 128 gives 7F and 255 gives 00. The number holds
  // blue, green and red from high to low, so its hex digits follow as they are, padded to six. Of
  // a longer number the first six digits count, not the last six: 0x1234567 has seven and gives
  // 123456.
  const Case cases[] = {
      {255, 0, "FF0000FF"},        {0xFF0000, 128, "7FFF0000"}, {0x00FF00, 255, "0000FF00"},
      {0, 0, "FF000000"},          {0x12345678, 0, "FF123456"}, {0x1234567, 1, "FE123456"},
      {0x7FFFFFFF, 0, "FF7FFFFF"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KmlColorText(c.color, c.transparency), c.expected) << c.color;
}

#ifdef _WIN32
// The colour the system has at the moment of writing: a tooltip background (24) and a gradient
// of the active caption (27) set for the test.
TEST(KmlColorText, SystemColorsAreTheSystemsCurrentOnes) {
  const INT indices[] = {COLOR_INFOBK, COLOR_GRADIENTACTIVECAPTION};
  // SetSysColors changes the colours of the whole desktop, so the old ones are read first and set
  // again at the end. The checks in between use EXPECT, because a failing ASSERT would leave the
  // test before that.
  const COLORREF previous[] = {::GetSysColor(indices[0]), ::GetSysColor(indices[1])};
  const COLORREF set[] = {RGB(0x12, 0x34, 0x56), RGB(0xFE, 0x80, 0x01)};
  ASSERT_TRUE(::SetSysColors(2, indices, set));
  // -16777192 is 0xFF000018: the high byte FF marks a system colour and the low byte 18 is index
  // 24. RGB puts red into the lowest byte, so 12 34 56 comes out as 563412.
  EXPECT_EQ(KmlColorText(-16777192, 0), "FF563412");
  EXPECT_EQ(KmlColorText(static_cast<std::int32_t>(0xFF00001B), 128), "7F0180FE");
  EXPECT_EQ(KmlColorText(static_cast<std::int32_t>(0xFF0000FF), 0), "FF000000");  // no such index
  ::SetSysColors(2, indices, previous);
}
#else
TEST(KmlColorText, SystemColorsResolvedByTheirLowByte) {
  // Button face (15) is 240 240 240, highlight (13) is R0 G120 B215 in the default theme.
  EXPECT_EQ(KmlColorText(-16777201, 0), "FFF0F0F0");
  // Blue 215 is D7, green 120 is 78 and red 0 is 00.
  EXPECT_EQ(KmlColorText(static_cast<std::int32_t>(0xFF00000D), 0), "FFD77800");
  char expected[16];
  // The expected text is made from SystemColor itself, so this case checks the lookup by the low
  // byte (1A is 26) and the format, not the value of the colour.
  std::snprintf(expected, sizeof expected, "FF%06X", SystemColor(26));
  EXPECT_EQ(KmlColorText(static_cast<std::int32_t>(0xFF00001A), 0), expected);
  EXPECT_EQ(KmlColorText(static_cast<std::int32_t>(0xFF0000FF), 0), "FF000000");  // no such index
}
#endif

// Longitude, latitude and height are texts, and the document repeats their digits as they stand:
// "-1.5" must not turn into -1.500000.
const TTrackPoints kPoints = {{"8.123456", "50.123456", "120.5"}, {"-1.5", "-2.25", "0"}};

// The values of a first start, which the settings layer gives as its defaults.
TConversionSettings FirstStartSettings() {
  TConversionSettings settings;
  settings.FolderName = "Tracks";
  settings.PlacemarkName = "RouteXY";
  settings.LineColor = 255;
  settings.Transparency = 0;
  settings.WidthIndex = 2;
  // The width element takes this text, not the index above it.
  settings.WidthText = "3";
  settings.Extrude = true;
  return settings;
}

TEST(BuildKmlDocument, DefaultSettingsLineByLine) {
  TConversionSettings settings = FirstStartSettings();
  // The line end stays inside the CDATA section, so SplitCrLf turns this one element into two
  // items of the list below.
  settings.Description = "first line\r\nsecond line";
  const std::string document = BuildKmlDocument(settings, kPoints);
  EXPECT_THAT(
      SplitCrLf(document),
      ElementsAre("<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                  "<kml xmlns=\"http://earth.google.com/kml/2.0\">", "<Folder>",
                  "<name>Tracks</name>", "<open>1</open>", "<Placemark>", "<name>RouteXY</name>",
                  "<description><![CDATA[first line", "second line]]></description>", "<Style>",
                  "<LineStyle>", "<color>FF0000FF</color>", "<width>3</width>", "</LineStyle>",
                  "<PolyStyle>", "<outline>1</outline>", "<fill>0</fill>", "</PolyStyle>",
                  "</Style>", "<LineString>", "<extrude>1</extrude>",
                  "<altitudeMode>clampToGround</altitudeMode>", "<coordinates>",
                  "8.123456,50.123456,120.5", "-1.5,-2.25,0", "</coordinates>", "</LineString>",
                  "</Placemark>", "</Folder>", "</kml>"));
  const testing::ParsedKml parsed = ParseWellFormed(document);
  EXPECT_EQ(parsed.description, "first line\nsecond line");  // XML reads CR LF as LF
}

TEST(BuildKmlDocument, HeightModeExtrudeAndEmptyTexts) {
  struct Case {
    bool export_height, speed_as_height, extrude;
    const char* extrude_line;
    const char* mode_line;
  };
  // ExportHeight decides first: with both flags set the mode is still absolute. SpeedAsHeight
  // counts only without it, and with neither the line lies on the ground. Extrude follows its own
  // setting whatever the mode is.
  const Case cases[] = {
      {true, false, false, "<extrude>0</extrude>", "<altitudeMode>absolute</altitudeMode>"},
      {false, true, true, "<extrude>1</extrude>", "<altitudeMode>relativeToGround</altitudeMode>"},
      {true, true, true, "<extrude>1</extrude>", "<altitudeMode>absolute</altitudeMode>"},
      {false, false, false, "<extrude>0</extrude>", "<altitudeMode>clampToGround</altitudeMode>"},
  };
  for (const Case& c : cases) {
    TConversionSettings settings;
    settings.ExportHeight = c.export_height;
    settings.SpeedAsHeight = c.speed_as_height;
    settings.Extrude = c.extrude;
    // An empty text must still give its element, with nothing in it, so the line numbers below
    // hold.
    settings.PlacemarkName = "";
    settings.WidthText = "";
    settings.Description = "";
    const std::string document = BuildKmlDocument(settings, {});
    const auto lines = SplitCrLf(document);
    // The default document above has 30 lines; without its two points and the second line of its
    // description 27 remain. ASSERT stops here on another count, as the indexes below would then
    // point at the wrong lines or past the end.
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[6], "<name></name>");
    EXPECT_EQ(lines[7], "<description><![CDATA[]]></description>");
    EXPECT_EQ(lines[11], "<width></width>");
    EXPECT_EQ(lines[19], c.extrude_line);
    EXPECT_EQ(lines[20], c.mode_line);
    EXPECT_EQ(lines[21], "<coordinates>");
    EXPECT_EQ(lines[22], "</coordinates>");
    ParseWellFormed(document);
  }
}

TEST(BuildKmlDocument, MarkupInNamesAndWidthIsEscaped) {
  TConversionSettings settings;
  settings.FolderName = "Tom & Jerry <Tracks>";
  settings.PlacemarkName = "a<b";
  settings.WidthText = "2 & more";
  settings.Description = "";
  const std::string document = BuildKmlDocument(settings, kPoints);
  const auto lines = SplitCrLf(document);
  // These three lines stand before the coordinates, so the points do not shift their numbers.
  EXPECT_EQ(lines[3], "<name>Tom &amp; Jerry &lt;Tracks&gt;</name>");
  EXPECT_EQ(lines[6], "<name>a&lt;b</name>");
  EXPECT_EQ(lines[11], "<width>2 &amp; more</width>");
  const testing::ParsedKml parsed = ParseWellFormed(document);
  // Reading back must undo the escaping exactly once; text escaped twice would come back with
  // &amp; in it.
  EXPECT_EQ(parsed.folder_name, settings.FolderName);
  EXPECT_EQ(parsed.placemark_name, settings.PlacemarkName);
  EXPECT_EQ(parsed.width, settings.WidthText);
}

TEST(BuildKmlDocument, DescriptionWithCdataEndComesBackUnchanged) {
  // A CDATA section ends at the first "]]>", so a description holding one cannot be written in a
  // single section. The last text ends in "]]" right before the closing "]]>", and those two
  // brackets must still belong to the text.
  for (const std::string description : {"]]>", "a ]]> b ]]]]> c", "<b>bold</b> & ]]"}) {
    TConversionSettings settings;
    settings.Description = description;
    EXPECT_EQ(ParseWellFormed(BuildKmlDocument(settings, kPoints)).description, description);
  }
}

// Whatever bytes the texts hold, the document is well-formed UTF-8; forbidden characters and
// broken sequences become U+FFFD and everything else stays.
TEST(BuildKmlDocument, ControlBytesAndInvalidUtf8GiveAWellFormedDocument) {
  const std::string fffd = "\xEF\xBF\xBD";
#ifdef _WIN32
  // Code page 1252 has a character for every byte: C3 A4 is "Ã¤", E4 F6 "äö", FF FE "ÿþ".
  const std::string c3_a4 = "\xC3\x83\xC2\xA4", e4_f6 = "\xC3\xA4\xC3\xB6", ff_fe = "\xC3\xBF\xC3\xBE";
#else
  // The C locale passes bytes on as UTF-8: C3 A4 is "ä", E4 F6 and FF FE are broken sequences.
  const std::string c3_a4 = "\xC3\xA4", e4_f6 = fffd + fffd, ff_fe = fffd + fffd;
#endif
  TConversionSettings settings;
  settings.FolderName = "bell\x07 \xC3\xA4";
  settings.PlacemarkName = "Latin-1 \xE4\xF6";
  // The s suffix keeps the length of the literal; as a plain C string it would end at the zero
  // byte, and the rest would go untested.
  settings.Description = "nul\0 esc\x1B ]]>\xFF\xFE end"s;
  // The literal is in two parts because a hex escape takes as many digits as follow: "\x013" would
  // be the single byte 13.
  settings.WidthText =
      "\x01"
      "3";
  const testing::ParsedKml parsed = ParseWellFormed(BuildKmlDocument(settings, kPoints));
  EXPECT_EQ(parsed.folder_name, "bell" + fffd + " " + c3_a4);
  EXPECT_EQ(parsed.placemark_name, "Latin-1 " + e4_f6);
  // Each control byte gives one U+FFFD, while the "]]>" in the middle has to come through
  // unchanged.
  EXPECT_EQ(parsed.description, "nul" + fffd + " esc" + fffd + " ]]>" + ff_fe + " end");
  EXPECT_EQ(parsed.width, fffd + "3");
}

#ifdef _WIN32
// The texts are in code page 1252, where every byte from 80 to FF is a character; the document
// holds them in UTF-8, as the system converts them.
TEST(BuildKmlDocument, CodePage1252TextsBecomeTheirCharactersInUtf8) {
  // The expected characters hold for this code page only, so the test stops on a system set to
  // another one.
  ASSERT_EQ(::GetACP(), 1252u);
  std::string bytes;
  // The counter is an int, since an unsigned char would wrap from FF to 0 and the loop would not
  // end.
  for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
  wchar_t units[128];
  // Each of the 128 bytes becomes one UTF-16 unit. A unit takes at most three bytes in UTF-8, so
  // 384 bytes are enough and the buffer of 512 holds them.
  ASSERT_EQ(::MultiByteToWideChar(1252, 0, bytes.data(), 128, units, 128), 128);
  char utf8[512];
  // With the input length given, no zero byte is added, so the length returned is that of the text
  // alone.
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, units, 128, utf8, 512, nullptr, nullptr);
  ASSERT_GT(length, 0);
  TConversionSettings settings;
  settings.FolderName = bytes;
  settings.Description = "<" + bytes + ">";
  const testing::ParsedKml parsed = ParseWellFormed(BuildKmlDocument(settings, kPoints));
  EXPECT_EQ(parsed.folder_name, std::string(utf8, static_cast<std::size_t>(length)));
  EXPECT_EQ(parsed.description, "<" + std::string(utf8, static_cast<std::size_t>(length)) + ">");
}
#endif

// GoogleTest makes a new object of this class for each test, so no test sees the files of another.
class SaveKmlDocumentTest : public ::testing::Test {
 protected:
  const std::string old_content = "old content, must survive\r\n";
  testing::TempDir folder;
};

TEST_F(SaveKmlDocumentTest, WritesTheWholeDocumentWithoutBom) {
  const std::string path = folder.Path("out.kml");
  // The target exists already, so the save has to replace a file and not just create one.
  testing::WriteFile(path, old_content);
  const std::string document = BuildKmlDocument(TConversionSettings{}, kPoints);
  SaveKmlDocument(path, document);
  const std::string written = testing::ReadFile(path).value();
  EXPECT_EQ(written, document);
  // A byte order mark would stand before the "<" and make this fail.
  EXPECT_THAT(written, StartsWith("<?xml"));
  EXPECT_THAT(written, EndsWith("</kml>\r\n"));
  // Any file used on the way to the target must be gone after a successful save.
  EXPECT_THAT(folder.Entries(), ElementsAre("out.kml"));
  ParseWellFormed(written);
}

TEST_F(SaveKmlDocumentTest, MissingFolderRaisesCreateErrorWithFullPath) {
  const std::string path = folder.Path("missing/out.kml");
  try {
    SaveKmlDocument(path, "x");
    FAIL() << "no error";
  } catch (const EFCreateError& error) {
    // Only the start of the message is compared, up to the blank after the sentence; what follows
    // is left open.
    EXPECT_THAT(error.what(), StartsWith("Datei \"" + path + "\" kann nicht erstellt werden. "));
  }
  // The save must not create the folder it did not find.
  EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(SaveKmlDocumentTest, RelativePathIsNamedInFull) {
  // The current folder belongs to the whole process, so it is set back at the end for the tests
  // that run later.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Root());
  try {
    SaveKmlDocument("missing/out.kml", "x");
    // FAIL would return from the test at once and skip the line that sets the folder back;
    // ADD_FAILURE records the failure and goes on.
    ADD_FAILURE() << "no error";
  } catch (const EFCreateError& error) {
    EXPECT_THAT(error.what(), HasSubstr("\"" + folder.Path("missing/out.kml") + "\""));
  }
  std::filesystem::current_path(previous);
}

// A target that cannot be replaced keeps its bytes, and no temporary file is left beside it.
TEST_F(SaveKmlDocumentTest, FailedSaveLeavesTheOldFileAsItWas) {
  const std::string target = folder.Path("out.kml");
  testing::WriteFile(target, old_content);
#ifdef _WIN32
  {  // held open by another program
    // Sharing for reading only means that nobody else can open the file for writing, or delete or
    // rename it, while this handle is open.
    const HANDLE reader = ::CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_THROW(SaveKmlDocument(target, "new"), EFCreateError);
    ::CloseHandle(reader);
    // Read after the handle is closed, so the check does not depend on how the file was shared.
    EXPECT_EQ(testing::ReadFile(target), old_content);
  }
  ASSERT_TRUE(::SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY));
  const bool read_only_refused = true;
#else
  // On POSIX systems a rename asks for write permission on the folder, not on the file it
  // replaces. A save that only renamed a new file over the target would therefore succeed here;
  // the test demands that it is refused.
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  const bool read_only_refused = ::geteuid() != 0;  // root may write read-only files
#endif
  if (read_only_refused) {
    EXPECT_THROW(SaveKmlDocument(target, "new"), EFCreateError);
    EXPECT_EQ(testing::ReadFile(target), old_content);
  }
  EXPECT_THAT(folder.Entries(), ElementsAre("out.kml"));

  // A directory as the target, and a regular file standing where a folder should be.
  std::filesystem::create_directory(folder.Path("dir.kml"));
  // The existing directory must neither be replaced nor get a file put into it.
  EXPECT_THROW(SaveKmlDocument(folder.Path("dir.kml"), "new"), EFCreateError);
  // Here out.kml is a file used as a folder, and it too must keep its bytes.
  EXPECT_THROW(SaveKmlDocument(folder.Path("out.kml/inner.kml"), "new"), EFCreateError);
  EXPECT_EQ(testing::ReadFile(target), old_content);
  EXPECT_THAT(folder.Entries(), ElementsAre("dir.kml", "out.kml"));
}

#ifndef _WIN32
// The disk filling up while writing: a file-size limit makes the write fail half-way.
TEST_F(SaveKmlDocumentTest, WriteFailingHalfWayLeavesTheOldFileAsItWas) {
  const std::string target = folder.Path("out.kml");
  testing::WriteFile(target, old_content);
  // One mebibyte, 1048576 bytes, against a limit of 4096: the write starts normally and cannot be
  // completed.
  const std::string document(1 << 20, 'x');

  struct rlimit previous {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  // By default SIGXFSZ ends the process when the limit is passed. Ignored, it lets the write
  // return an error instead, which the save can report.
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. A process may raise that again up to the hard limit without
  // special rights, so the old value can be restored.
  struct rlimit small = previous;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The outcome is kept in variables and checked after the limit is lifted, because a test report
  // going to a file would come under the same limit.
  bool raised = false;
  std::string message;
  try {
    SaveKmlDocument(target, document);
  } catch (const EPlatformError& error) {
    raised = true;
    message = error.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previous_handler);

  EXPECT_TRUE(raised);
  // The message has to name the file the caller asked for, even if the bytes were going somewhere
  // else when the write failed.
  EXPECT_THAT(message, HasSubstr(target));
  EXPECT_EQ(testing::ReadFile(target), old_content);
  EXPECT_THAT(folder.Entries(), ElementsAre("out.kml"));
}
#endif

}  // namespace
}  // namespace routemill
