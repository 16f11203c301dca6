/*
 * Checks how the settings are loaded from, stored into and located as an INI file. Most tests take
 * a fresh temporary folder, put exact bytes into the file or store a record there, and compare
 * what comes back: the whole file with ReadFile, or the whole record through Fields, so that a key
 * that changes a neighbour's value shows up too. Refused writes pass through ErrorOfStore, which
 * turns the exception into text to compare with WriteErrorFor. Tests that need file modes, pipes
 * or links are compiled only outside Windows, and the count of bytes read only on Linux.
 */
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "settings_record.h"
#include "support/native_path.h"
#ifndef _WIN32
#include "support/locked_folder.h"
#endif
#include "support/temp_dir.h"
#include "write_error.h"

// GCC 12 at -O3 reports a false -Wrestrict overlap when short literals are assigned to strings
// inside the inlined lambdas of the value-form table (GCC bug 105329).
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace routemill {
namespace {

using testing::NativePath;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteErrorFor;
using testing::WriteFile;

// Every field away from its default.
TConversionSettings Sample() {
  TConversionSettings s;
  s.InputFile = NativePath("/trips/a.trk");
  s.OutputFile = NativePath("/trips/a.kml");
  s.FolderName = "F";
  s.PlacemarkName = "P";
  s.Description = "abc";
  s.LineColor = -16777201;
  s.Transparency = 10;
  // The index and the text go together: a loaded width of -1 comes with an empty text. Another
  // text here would make the comparison after a store and a load fail.
  s.WidthIndex = -1;
  s.WidthText = "";
  s.Extrude = false;
  s.ExportHeight = false;
  s.SpeedAsHeight = true;
  s.NameExpr = "n";
  s.NameTemplate = "t";
  s.FileExpr = "f";
  s.FileTemplate = "g";
  return s;
}

// The message of the settings file error that a store raises, or a fixed text when it raises none,
// so that one EXPECT_EQ covers both outcomes. An exception of another type is not caught here and
// fails the calling test.
std::string ErrorOfStore(IniFile& ini, const TConversionSettings& settings) {
  try {
    StoreSettings(ini, settings);
  } catch (const EIniFileException& error) {
    return error.what();
  }
  return "(no error)";
}

// A missing file and an empty one load alike. The last check shows that loading did not create the
// missing file.
TEST(SettingsStore, MissingOrEmptyFileGivesTheDefaults) {
  TempDir dir;
  EXPECT_EQ(Fields(LoadSettings(IniFile(dir.Path("missing.ini")))), Fields(FirstStartSettings()));
  WriteFile(dir.Path("empty.ini"), "");
  EXPECT_EQ(Fields(LoadSettings(IniFile(dir.Path("empty.ini")))), Fields(FirstStartSettings()));
  EXPECT_FALSE(std::filesystem::exists(dir.Path("missing.ini")));
}

// Each case is a small file and the change it makes to the first-start settings. Numbers may be
// decimal, 0x or $ hexadecimal, and a value that is no number leaves the default. The transparency
// is brought into 0 to 255: 300 loads as 255, -5 as 0 and $80 as 128.
TEST(SettingsStore, LoadsEveryValueForm) {
  const struct {
    const char* file;
    // Changes only the fields that the text should set. An empty body means that the loaded record
    // equals the defaults in every field.
    std::function<void(TConversionSettings&)> expect;
  } cases[] = {
      {"[googleearth]\r\ndirname=\r\n", [](auto& s) { s.FolderName = ""; }},
      {"[googleearth]\r\ndirname=  \"My Tracks\"  \r\n",
       [](auto& s) { s.FolderName = "My Tracks"; }},
      {"[GoogleEarth]\r\nPOLYNAME=\t'x' \r\n", [](auto& s) { s.PlacemarkName = "x"; }},
      {"[LastFiles]\r\nTRK=/a/b.trk\r\nKml=/a/b.kml\r\n",
       [](auto& s) {
         // Sections and keys are found whatever their case: TRK and Kml under [LastFiles] fill the
         // same fields as trk and kml under [lastfiles].
         s.InputFile = "/a/b.trk";
         s.OutputFile = "/a/b.kml";
       }},
      {"[REGEXP]\r\nPolyXpr=x\r\npolycon=y\r\nFILEXPR=z\r\nfilecon=\r\n",
       [](auto& s) {
         s.NameExpr = "x";
         s.NameTemplate = "y";
         s.FileExpr = "z";
         // An empty value is a value: filecon= clears the template instead of leaving its default.
         s.FileTemplate = "";
       }},
      {"[googleearth]\r\ncolor=0xFF\r\n", [](auto&) {}},
      {"[googleearth]\r\ncolor=$FF\r\n", [](auto&) {}},
      {"[googleearth]\r\ncolor=red\r\n", [](auto&) {}},
      {"[googleearth]\r\ncolor=\r\n", [](auto&) {}},
      {"[googleearth]\r\ncolor=0xFF00\r\n", [](auto& s) { s.LineColor = 0xFF00; }},
      {"[googleearth]\r\ncolor=$FF0000\r\n", [](auto& s) { s.LineColor = 0xFF0000; }},
      {"[googleearth]\r\ncolor=-16777201\r\n", [](auto& s) { s.LineColor = -16777201; }},
      {"[googleearth]\r\ncolor=0x12345678\r\n", [](auto& s) { s.LineColor = 0x12345678; }},
      {"[googleearth]\r\neah=2\r\nesih=1\r\n",
       [](auto& s) {
         // For a switch, a number other than 0 means on, so eah=2 loads as true. A word such as
         // yes is no number and leaves the default.
         s.ExportHeight = true;
         s.SpeedAsHeight = true;
       }},
      {"[googleearth]\r\neah=yes\r\nextrude=yes\r\n", [](auto&) {}},
      {"[googleearth]\r\nextrude=0\r\n", [](auto& s) { s.Extrude = false; }},
      {"[googleearth]\r\ntrans=300\r\n", [](auto& s) { s.Transparency = 255; }},
      {"[googleearth]\r\ntrans=-5\r\n", [](auto& s) { s.Transparency = 0; }},
      {"[googleearth]\r\ntrans=$80\r\n", [](auto& s) { s.Transparency = 128; }},
      {"[googleearth]\r\nwidth=-1\r\n",
       [](auto& s) {
         s.WidthIndex = -1;
         s.WidthText = "";
       }},
      {"[googleearth]\r\nwidth=9\r\n",
       [](auto& s) {
         // The last valid index is 8. With 9 the result is the same as for -1: no index and an
         // empty text, not the nearest index and not the default.
         s.WidthIndex = -1;
         s.WidthText = "";
       }},
      {"[googleearth]\r\nwidth=0\r\n",
       [](auto& s) {
         // The text follows from the index and is one more than it: index 0 gives "1" and index 8
         // gives "9".
         s.WidthIndex = 0;
         s.WidthText = "1";
       }},
      {"[googleearth]\r\nwidth=8\r\n",
       [](auto& s) {
         s.WidthIndex = 8;
         s.WidthText = "9";
       }},
      {"[googleearth]\r\nwidth=x\r\n", [](auto&) {}},
      {"[googleearth]\r\ndesc=YWJj\r\n", [](auto& s) { s.Description = "abc"; }},
      {"[googleearth]\r\ndesc=\r\n", [](auto& s) { s.Description = ""; }},
      {"[googleearth]\r\ndesc=YW Jj\r\n", [](auto& s) { s.Description = "a"; }},
      {"trk=/x.trk\r\n[lastfiles]\r\n;trk=/y.trk\r\ntrk\r\n", [](auto&) {}},
      {"[lastfiles]\r\ntrk=/first\r\ntrk=/second\r\n[lastfiles]\r\nkml=/k\r\n",
       [](auto& s) { s.InputFile = "/first"; }},
  };
  TempDir dir;
  // One object serves all cases while the file changes under it, so a load that kept the text of
  // an earlier case would fail the next one. The last cases also fix which line counts: of two trk
  // lines the first wins, a second [lastfiles] section is not looked at, and a key before any
  // section, behind a semicolon or without an equals sign is no key. A description is Base64 and
  // ends at the first foreign character: "YW Jj" yields "a", the text of "YW".
  const IniFile ini(dir.Path("forms.ini"));
  for (const auto& c : cases) {
    WriteFile(ini.FileName(), c.file);
    TConversionSettings expected = FirstStartSettings();
    c.expect(expected);
    EXPECT_EQ(Fields(LoadSettings(ini)), Fields(expected)) << c.file;
  }
}

// The whole text is compared, so the order of sections and keys, the CRLF line ends and the forms
// of the values are all fixed here. The kmlp line appears because /out/ is not the folder of the
// track, and the description "abc" is written as its Base64 form YWJj.
TEST(SettingsStore, FirstStoreCreatesEveryKeyInItsOrder) {
  TempDir dir;
  IniFile ini(dir.Path("routemill.ini"));
  TConversionSettings settings = FirstStartSettings();
  settings.InputFile = NativePath("/in/a.trk");
  settings.OutputFile = NativePath("/out/a.kml");
  settings.Description = "abc";
  settings.LineColor = -16777201;
  settings.Transparency = 10;
  // Only the index goes into the file. WidthText keeps its first-start value here, and no line of
  // the expected text shows it.
  settings.WidthIndex = -1;
  settings.SpeedAsHeight = true;
  StoreSettings(ini, settings);
  EXPECT_EQ(ReadFile(ini.FileName()),
            "[lastfiles]\r\n"
            "trk=" + NativePath("/in/a.trk") + "\r\n"
            "kml=" + NativePath("/out/a.kml") + "\r\n"
            "kmlp=" + NativePath("/out/") + "\r\n"
            "[googleearth]\r\n"
            "dirname=Tracks\r\n"
            "polyname=RouteXY\r\n"
            "desc=YWJj\r\n"
            "eah=0\r\n"
            "esih=1\r\n"
            "extrude=1\r\n"
            "color=-16777201\r\n"
            "trans=10\r\n"
            "width=-1\r\n"
            "[regexp]\r\n"
            "polyxpr=^track([0-9]{4})([0-9]{2})([0-9]{2})_([0-9]{1,8})\\.trk\r\n"
            "polycon=$3.$2.$1 $4\r\n"
            "filexpr=^(.*)\\.trk\r\n"
            "filecon=$1.kml\r\n");
}

// A store edits the lines it finds. A key that exists keeps its place, its spelling and everything
// before the equals sign, and its own line end: "color = 0xFF" with a bare LF becomes "color
// =-16777201" with a bare LF. Missing keys go after the last line of their section that is not
// blank, with CRLF, and a missing section goes to the end of the file. Comments, stray lines and
// foreign keys stay.
TEST(SettingsStore, HandWrittenLinesSurviveAStore) {
  TempDir dir;
  IniFile ini(dir.Path("routemill.ini"));
  WriteFile(ini.FileName(),
            "; Routemill settings\r\n"
            "stray=text\r\n"
            "\r\n"
            "[LastFiles]\r\n"
            "  TRK = old.trk \r\n"
            "kmlp=/old/\r\n"
            "\r\n"
            "[other]\n"
            "foo = bar\n"
            "[googleearth]\n"
            "; colour of the line\n"
            "color = 0xFF\n"
            "zoom=3\n"
            "\n");
  // Both sample files lie in /trips/, so the old kmlp line has to disappear, while the kml line,
  // which was missing, is added to the same section.
  StoreSettings(ini, Sample());
  EXPECT_EQ(ReadFile(ini.FileName()),
            "; Routemill settings\r\n"
            "stray=text\r\n"
            "\r\n"
            "[LastFiles]\r\n"
            "  TRK =" + NativePath("/trips/a.trk") + "\r\n"
            "kml=" + NativePath("/trips/a.kml") + "\r\n"
            "\r\n"
            "[other]\n"
            "foo = bar\n"
            "[googleearth]\n"
            "; colour of the line\n"
            "color =-16777201\n"
            "zoom=3\n"
            "dirname=F\r\n"
            "polyname=P\r\n"
            "desc=YWJj\r\n"
            "eah=0\r\n"
            "esih=1\r\n"
            "extrude=0\r\n"
            "trans=10\r\n"
            "width=-1\r\n"
            "\n"
            "[regexp]\r\n"
            "polyxpr=n\r\n"
            "polycon=t\r\n"
            "filexpr=f\r\n"
            "filecon=g\r\n");
  EXPECT_EQ(Fields(LoadSettings(ini)), Fields(Sample()));
}

// The folder parts are compared as text, case included: /Trips/ and /trips/ differ, so the second
// is stored. An output name without a folder differs from /trips/ as well and is stored as an
// empty value, whereas two bare names have equal, empty folder parts and store nothing.
TEST(SettingsStore, RemembersTheOutputDirectoryOnlyWhenItDiffers) {
  struct Case {
    std::string input;
    std::string output;
    std::optional<std::string> kmlp;
  };
  std::vector<Case> cases = {
      {NativePath("/trips/a.trk"), NativePath("/maps/a.kml"), NativePath("/maps/")},
      {NativePath("/trips/a.trk"), NativePath("/trips/b.kml"), std::nullopt},
      {NativePath("/Trips/a.trk"), NativePath("/trips/a.kml"), NativePath("/trips/")},
      {NativePath("/trips/a.trk"), "a.kml", ""},
      {"a.trk", "b.kml", std::nullopt},
  };
#ifdef _WIN32
  // A drive's colon ends a directory part too.
  cases.insert(cases.end(), {{"D:a.trk", "E:a.kml", "E:"},
                             {"D:a.trk", "D:b.kml", std::nullopt},
                             {"D:\\trips\\a.trk", "D:a.kml", "D:"}});
#endif
  for (const Case& c : cases) {
    TempDir dir;
    IniFile ini(dir.Path("routemill.ini"));
    // The file starts with an earlier kmlp, so the cases without a value show that the store
    // deletes the key and does not merely refrain from writing it.
    WriteFile(ini.FileName(), "[lastfiles]\r\nkmlp=/earlier/\r\n");
    TConversionSettings settings = Sample();
    settings.InputFile = c.input;
    settings.OutputFile = c.output;
    StoreSettings(ini, settings);
    // ValueExists separates an absent key from an empty one, a difference the "a.kml" case depends
    // on.
    EXPECT_EQ(ini.ValueExists("lastfiles", "kmlp"), c.kmlp.has_value()) << c.output;
    EXPECT_EQ(ini.ReadString("lastfiles", "kmlp", "(absent)"), c.kmlp.value_or("(absent)"));
  }
}

// Nothing and an empty string are different answers: no kmlp key gives nullopt, kmlp= gives "".
// Blanks and quotes around the value are dropped, but no closing slash is added, so /e/Maps comes
// back without one. The key counts only in its own section.
TEST(SettingsStore, TheRememberedOutputDirectoryIsTheStoredValueAsItStands) {
  const struct {
    std::optional<std::string> file;  // nullopt: no settings file
    std::optional<std::string> remembered;
  } cases[] = {
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {"[lastfiles]\r\ntrk=/x/y.trk\r\nkmlp=/e/Maps/\r\n", "/e/Maps/"},
      {"[lastfiles]\r\nkmlp=/e/Maps\r\n", "/e/Maps"},
      {"[lastfiles]\r\nkmlp=\r\n", ""},
      {"[LastFiles]\r\nKMLP=/e/Maps/\r\n", "/e/Maps/"},
      {"[lastfiles]\r\n kmlp = \"/e/My Maps/\" \r\n", "/e/My Maps/"},
      {"[googleearth]\r\nkmlp=/e/Maps/\r\n", std::nullopt},
      {"[lastfiles]\r\n;kmlp=/e/Maps/\r\nkmlp\r\n", std::nullopt},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const IniFile ini(dir.Path("routemill.ini"));
    if (c.file) WriteFile(ini.FileName(), *c.file);
    EXPECT_EQ(RememberedOutputDirectory(ini), c.remembered) << c.file.value_or("(no file)");
  }
}

TEST(SettingsStore, StopsAtTheFirstKeyThatCannotBeWritten) {
  TempDir dir;
  IniFile ini(dir.Path("routemill.ini"));
  TConversionSettings settings = Sample();
  settings.OutputFile = NativePath("/maps/a.kml");
  // A line break cannot stand in an INI value, so dirname is the key that fails.
  settings.FolderName = "two\r\nlines";
  EXPECT_EQ(ErrorOfStore(ini, settings), WriteErrorFor(ini.FileName()));
  // Keys are written one after another and the earlier ones are not taken back: trk, kml and kmlp
  // are in the file, but neither dirname nor the header of its section is.
  EXPECT_EQ(ReadFile(ini.FileName()), "[lastfiles]\r\ntrk=" + NativePath("/trips/a.trk") +
                                          "\r\nkml=" + NativePath("/maps/a.kml") +
                                          "\r\nkmlp=" + NativePath("/maps/") + "\r\n");
}

TEST(SettingsStore, UnwritableFolderRaisesTheSettingsFileError) {
  TempDir dir;
  WriteFile(dir.Path("afile"), "x");
  // A path below a plain file cannot be created by any user, root included, so at least this case
  // runs everywhere.
  std::vector<std::string> paths = {dir.Path("afile/x.ini")};
#ifndef _WIN32  // a folder of Windows takes new files whatever its read-only attribute
  if (::geteuid() != 0) {  // root writes into read-only folders all the same
    std::filesystem::create_directory(dir.Path("locked"));
    ::chmod(dir.Path("locked").c_str(), 0555);
    // Mode 0555 lets the folder be listed and entered but takes no new file, so the store has to
    // fail when it creates x.ini.
    paths.push_back(dir.Path("locked/x.ini"));
  }
#endif
  for (const std::string& path : paths) {
    IniFile ini(path);
    EXPECT_EQ(ErrorOfStore(ini, Sample()), WriteErrorFor(path));
    // A refused store must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

#ifndef _WIN32
// A settings file the user may write, in a folder where no file can be created (not even a lock
// file), is stored in place; nothing else appears there.
TEST(SettingsStore, AWritableFileInAFolderThatTakesNoNewFilesIsStored) {
  TempDir dir;
  const std::string folder = dir.Path("locked");
  const std::string path = folder + "/routemill.ini";
  // The file has to exist before the folder is locked, because nothing can be created there
  // afterwards.
  WriteFile(path, "[googleearth]\r\ndirname=Old\r\n");
  const testing::LockedFolder locked(folder);
  if (!locked.Locked()) GTEST_SKIP() << "no folder here takes no new files";
  IniFile ini(path);
  EXPECT_EQ(ErrorOfStore(ini, Sample()), "(no error)");
  const TConversionSettings loaded = LoadSettings(ini);
  EXPECT_EQ(loaded.FolderName, "F");
  EXPECT_EQ(loaded.InputFile, Sample().InputFile);
  EXPECT_EQ(loaded.FileTemplate, "g");
  // Lists the folder after the store, so a temporary or lock file left beside the settings file
  // would show as a second name.
  EXPECT_EQ(std::vector<std::string>{"routemill.ini"}, [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    return names;
  }());
}
#endif

#ifndef _WIN32
// A pipe would keep the start waiting for a writer, a device would be read without end.
TEST(SettingsStore, ASettingsFileThatIsNoRegularFileReadsAsMissingAndTakesNoStore) {
  TempDir dir;
  const std::string fifo = dir.Path("fifo.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string device = dir.Path("zero.ini");
  // The device is reached through a link, so a check of the link alone, without following it,
  // would miss what lies behind it.
  std::filesystem::create_symlink("/dev/zero", device);
  for (const std::string& path : {fifo, device}) {
    SCOPED_TRACE(path);
    IniFile ini(path);
    EXPECT_EQ(Fields(LoadSettings(ini)), Fields(FirstStartSettings()));
    EXPECT_EQ(RememberedOutputDirectory(ini), std::nullopt);
    // The refusal is the ordinary write error with the path as given, the same as for a folder
    // that takes no files.
    EXPECT_EQ(ErrorOfStore(ini, Sample()), WriteErrorFor(path));
  }
  // The pipe and the link are still what they were: the refused store neither replaced them with a
  // regular file nor removed them.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(std::filesystem::read_symlink(device), "/dev/zero");
}
#endif

#ifdef __linux__
// The bytes this process has read from files so far, by the kernel's count.
std::uint64_t BytesReadSoFar() {
  // The kernel lists pairs of a name and a number here. The rchar number counts the bytes that
  // read calls have returned, whether they came from the disk or from the cache, so a file read
  // twice is counted twice.
  std::ifstream io("/proc/self/io");
  std::string field;
  std::uint64_t bytes = 0;
  while (io >> field >> bytes) {
    if (field == "rchar:") return bytes;
  }
  return 0;
}

// Every key from one reading: a large file would otherwise be read and split once per key.
TEST(SettingsStore, ALoadReadsTheFileOnce) {
  TempDir dir;
  const std::string path = dir.Path("large.ini");
  // About one million empty lines come before the keys, so each load has to go through the whole
  // text to find its value, and a second reading would add more than a megabyte to the count.
  const std::string text = std::string(1 << 20, '\n') +
                           "[lastfiles]\r\nkmlp=/maps/\r\n[googleearth]\r\ndirname=Far\r\n";
  WriteFile(path, text);
  const IniFile ini(path);
  const struct {
    const char* what;
    std::function<std::string()> load;
    std::string expected;
  } cases[] = {
      {"settings", [&] { return LoadSettings(ini).FolderName; }, "Far"},
      {"output directory", [&] { return RememberedOutputDirectory(ini).value_or(""); }, "/maps/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = BytesReadSoFar();
    EXPECT_EQ(c.load(), c.expected);
    const std::uint64_t read = BytesReadSoFar() - before;
    // One full reading is the lower bound, and two are already too many. The room between them
    // takes up small reads such as those of the counter file itself. If the counter cannot be read
    // it gives 0 both times, and this line fails instead of passing unnoticed.
    EXPECT_GE(read, text.size());
    EXPECT_LT(read, 2 * text.size());
  }
}
#endif

// The description has to survive as raw bytes, with zero bytes, line breaks and bytes above 127
// among them, although the file is made of lines. Base64 makes that possible.
TEST(SettingsStore, DescriptionsOfEveryByteAndAnyLengthComeBackWhole) {
  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
  std::string long_text(100000, '\0');
  // The fixed seed gives the same text on every run, so a failure can be repeated.
  std::mt19937 random(2009);
  for (char& c : long_text) c = static_cast<char>(random());
  // Base64 works on groups of three bytes. 1536 bytes are 512 whole groups, while 256 and 100000
  // both leave one byte over, so both kinds of ending are covered.
  for (const std::string& text : {every_byte, long_text, std::string(1536, 'x')}) {
    TempDir dir;
    IniFile ini(dir.Path("routemill.ini"));
    TConversionSettings settings = Sample();
    settings.Description = text;
    StoreSettings(ini, settings);
    EXPECT_EQ(LoadSettings(ini).Description, text);
  }
}

// Only the last extension of the file name gives way to .ini: a.b.c becomes a.b.ini. A dot in a
// folder name, as in rm.d, does not count, and a name that begins with its only dot is all
// extension, so .hidden becomes .ini.
TEST(SettingsStore, SettingsFileLiesBesideTheExecutable) {
  struct Case {
    std::string executable;
    std::string settings;
  };
  std::vector<Case> cases = {
      {NativePath("/opt/routemill/routemill"), NativePath("/opt/routemill/routemill.ini")},
      {NativePath("/opt/routemill/conv.exe"), NativePath("/opt/routemill/conv.ini")},
      {NativePath("/opt/rm.d/routemill"), NativePath("/opt/rm.d/routemill.ini")},
      {NativePath("/opt/rm/a.b.c"), NativePath("/opt/rm/a.b.ini")},
      {NativePath("/opt/rm/.hidden"), NativePath("/opt/rm/.ini")},
      {"conv.exe", "conv.ini"},
  };
#ifdef _WIN32
  // On Windows a colon ends the folder part as a backslash does: in D:rm.d:conv the dot lies
  // before the last colon, so .ini is appended and nothing is cut off.
  cases.insert(cases.end(), {{"D:conv.exe", "D:conv.ini"}, {"D:.d\\conv", "D:.d\\conv.ini"},
                             {"D:rm.d:conv", "D:rm.d:conv.ini"}});
#endif
  for (const Case& c : cases) EXPECT_EQ(SettingsFilePathFor(c.executable), c.settings);
}

}  // namespace
}  // namespace routemill
