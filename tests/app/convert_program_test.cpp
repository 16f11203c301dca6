// The command-line converter as a script runs it: a copy of the program in a throw-away folder,
// beside the settings file of the window program, converting copies of the fixture tracks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "support/locked_folder.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Both fixtures also matter for their names: the digits after "track" or "A_" are a date and a
// time, from which the converter takes titles and, with --time, the day of the records. The record
// and null counts are worked into the expected summaries below, so replacing a fixture means
// recounting them.
constexpr const char* kShortTrack = "track20080703_173036.trk";  // 41 records
constexpr const char* kNullTrack = "A_20080712_100501.trk";      // 23 lines, 2 null positions
// The first record of kShortTrack: longitude, latitude, altitude, speed.
constexpr const char* kFirstPointWithSpeed = "3.198270,43.330235,0.0926";

// Returns the lines that end in CR LF. Text after the last CR LF is dropped and a lone LF stays
// inside its line, so "a\r\nb\nc\r\nd" gives "a" and "b\nc". A document written with bare line
// feeds would therefore give no lines, and the Contains checks on it would fail.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Stepping by 2 skips the CR LF just found; the loop ends when no further pair follows.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Gives each test its own folder holding a copy of the converter and of its formats module, and
// runs the program there as a child process. The usual path is AddTrack or Write to lay out the
// input, Convert to run, then Read or Exists on what was left behind. The folder is also the
// child's working directory, so tests pass short relative names and expect the same names back in
// messages. Tests that need another program, path or environment call testing::RunProgram
// themselves with the same folder.
class ConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program looks for its settings file and its module beside itself, so it has to be run as
    // a copy: a routemill.ini that a test writes then affects that test only. copy_file throws if
    // the built program is not there, which fails the test before its body runs.
    fs::copy_file(ROUTEMILL_CONVERTER, folder_.Path("routemill-convert"));
    fs::copy_file(ROUTEMILL_FORMATS_MODULE, folder_.Path("routemill-formats.so"));
  }

  std::string Path(const std::string& name) const { return folder_.Path(name); }

  // Copies a fixture track into the folder under the given name.
  std::string AddTrack(const std::string& name, const char* fixture = kShortTrack) const {
    // Lets a name such as "trips/a.trk" bring its folder with it. For a plain name the parent is
    // the test folder itself, where create_directories does nothing.
    fs::create_directories(fs::path(Path(name)).parent_path());
    // copy_file throws when the target exists, so a test that adds the same name twice has to
    // remove the first copy in between.
    fs::copy_file(std::string(ROUTEMILL_FIXTURES_DIR) + "/" + fixture, Path(name));
    return Path(name);
  }

  std::string Read(const std::string& name) const {
    // The placeholder makes a file that was not written show up as a readable mismatch instead of
    // an exception. Two absent files would compare equal, so a test comparing two outputs should
    // also check the content or existence of one.
    return testing::ReadFile(Path(name)).value_or("<missing>");
  }
  void Write(const std::string& name, const std::string& text) const {
    testing::WriteFile(Path(name), text);
  }
  bool Exists(const std::string& name) const { return fs::exists(Path(name)); }

  // Runs the converter with the given arguments in the test folder and returns its status and
  // output. The arguments are passed as a list without the program name; terminal runs it on a
  // terminal instead of pipes, which decides whether a progress bar is drawn.
  testing::ProgramRun Convert(std::vector<std::string> arguments, bool terminal = false,
                              std::vector<std::pair<std::string, std::string>> environment = {})
      const {
    // The program's path becomes argv[0], so an empty argument list still starts the converter, as
    // the usage test needs for its first case.
    arguments.insert(arguments.begin(), Path("routemill-convert"));
    // Both XDG folders point into the test folder, so the settings of the user who runs the tests
    // cannot change a result.
    environment.insert(environment.end(), {{"XDG_CONFIG_HOME", Path("config")},
                                           {"XDG_DATA_HOME", Path("data")}});
    return testing::RunProgram({arguments, folder_.Root().string(), environment, terminal});
  }

  // gtest builds a new fixture object for each test, so no test sees the files of another. As a
  // member it exists before SetUp copies into it.
  testing::TempDir folder_{"routemill convert-"};
};

TEST_F(ConverterTest, ConvertsEachTrackBesideItByTheNamingRules) {
  AddTrack(kShortTrack);
  AddTrack("trips/A_20080712_100501.trk", kNullTrack);
  // The second track lies in a subfolder and its output is expected there too, not in the working
  // directory.
  const testing::ProgramRun run = Convert({kShortTrack, "trips/A_20080712_100501.trk"});
  EXPECT_EQ(run.exit_status, 0);
  // A successful run without -v prints nothing at all, so a script can treat any output as news.
  EXPECT_THAT(run.out, IsEmpty());
  EXPECT_THAT(run.err, IsEmpty());
  const std::vector<std::string> lines = SplitCrLf(Read("track20080703_173036.kml"));
  // The track name is taken apart by the default naming rule: track20080703_173036 becomes
  // 03.07.2008 and 173036.
  EXPECT_THAT(lines, Contains("<name>03.07.2008 173036</name>"));
  // Without a height setting the third value is 0, although the record holds an altitude.
  EXPECT_THAT(lines, Contains("3.198270,43.330235,0"));
  // The closing tag with its line break is the last thing in the document, so finding it at the
  // end shows that the file was not cut short.
  EXPECT_THAT(Read("trips/A_20080712_100501.kml"), EndsWith("</kml>\r\n"));
}

// Failures name the track and the reason on stderr; the other tracks are converted all the same.
TEST_F(ConverterTest, AFailingTrackGivesStatusOneAndTheOthersAreConverted) {
  AddTrack(kShortTrack);
  AddTrack("same.trk");
  struct Case {
    std::vector<std::string> arguments;
    std::string failing, reason;
  };
  // The cases cover an input that is not there, an output that cannot be created, an output that
  // is the input, and a folder without tracks. Some name one argument and some two, so the total
  // in the closing message differs and the check below stops at "1 of ".
  const Case cases[] = {
      {{"missing.trk", kShortTrack}, "missing.trk", "Input File doesn't exist."},
      {{"-o", "no-folder/out.kml", kShortTrack},
       kShortTrack,
       "cannot create 'no-folder/out.kml': "},
      {{"-o", "same.trk", "same.trk"}, "same.trk", "Output File is the Input File."},
      {{"empty-folder", kShortTrack}, "empty-folder", "holds no track files"},
  };
  // The folder has to exist, or its case would fail as a path that is not there rather than as a
  // folder without tracks.
  fs::create_directory(Path("empty-folder"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    // Clears the output an earlier case may have left. fs::remove only returns false when there is
    // nothing to remove, so the first case passes here as well.
    fs::remove(Path("track20080703_173036.kml"));
    const testing::ProgramRun run = Convert(c.arguments);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_THAT(run.err, AllOf(HasSubstr("routemill-convert: " + c.failing + ": "),
                               HasSubstr(c.reason), HasSubstr("1 of ")));
    EXPECT_THAT(run.out, IsEmpty());
  }
  // Both files were copied from the same fixture, so they are equal only as long as the refused
  // run left its input untouched.
  EXPECT_EQ(Read("same.trk"), Read(kShortTrack)) << "the track was written over";
}

// A German locale for the converter, built into a throw-away folder (LOCPATH); none where it
// cannot be built.
std::optional<std::vector<std::pair<std::string, std::string>>> GermanLocale(
    const testing::TempDir& folder) {
  // Because the output name contains a slash, localedef writes the locale into that folder instead
  // of the system's archive, which needs no special rights. Its messages are discarded to keep
  // them out of the test report.
  const std::string command =
      "localedef -i de_DE -f UTF-8 '" + folder.Path("de_DE.UTF-8") + "' >/dev/null 2>&1";
  // Any status but 0 counts as no locale, including the shell's 127 when localedef is not
  // installed.
  if (std::system(command.c_str()) != 0) return std::nullopt;
  // LOCPATH names the parent folder, in which the C library looks for a subfolder called like the
  // locale. LC_ALL overrides LANG and the other LC_ variables. The caller's folder has to outlive
  // every run that uses these values.
  return {{{"LOCPATH", folder.Root().string()}, {"LC_ALL", "de_DE.UTF-8"}}};
}

// File errors are worded in English, with the system's own reason in the user's language, and
// name the files as they were given.
TEST_F(ConverterTest, FileErrorsAreInEnglishWithTheSystemsReasonInTheUsersLanguage) {
  AddTrack("a.trk");
  fs::create_directory(Path("locked"));
  const testing::LockedFolder locked(Path("locked"));
  struct Reason {
    // The same system error as worded in the C locale and in German; the German texts are UTF-8,
    // matching the locale's character set.
    std::string c, german;
  };
  struct Case {
    const char* what;
    std::string output, words;
    std::vector<Reason> reasons;  // any of them
  };
  std::vector<Case> cases = {
      {"a missing folder", "out/a.kml", "cannot create 'out/a.kml'",
       {{"No such file or directory", "Datei oder Verzeichnis nicht gefunden"}}},
      {"a device as the output", "/dev/full", "cannot create '/dev/full'",
       {{"Invalid argument", "Das Argument ist ung\xC3\xBCltig"}}},
  };
  // This case counts only where the folder really refuses new files; otherwise the conversion
  // would succeed. Two reasons are accepted because the refusal may be reported as EPERM or as
  // EACCES.
  if (locked.Locked()) {
    cases.push_back({"no access", "locked/a.kml", "cannot create 'locked/a.kml'",
                     {{"Operation not permitted", "Die Operation ist nicht erlaubt"},
                      {"Permission denied", "Keine Berechtigung"}}});
  }
  const testing::TempDir locales("routemill-locales-");
  const auto german = GermanLocale(locales);
  for (const bool in_german : {false, true}) {
    if (in_german && !german) continue;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (in_german ? " in German" : " in C"));
      // LC_ALL=C is set explicitly for the English round, since otherwise the language of whoever
      // runs the tests would decide the wording.
      const testing::ProgramRun run = Convert(
          {"-o", c.output, "a.trk"}, false,
          in_german ? *german : std::vector<std::pair<std::string, std::string>>{{"LC_ALL", "C"}});
      EXPECT_EQ(run.exit_status, 1);
      const std::string start = "routemill-convert: a.trk: " + c.words + ": ";
      // Compares the whole of stderr, so an additional line fails too. For the first case in C it
      // must be "routemill-convert: a.trk: cannot create 'out/a.kml': No such file or directory"
      // followed by "routemill-convert: 1 of 1 tracks failed".
      EXPECT_TRUE(std::ranges::any_of(c.reasons, [&](const Reason& reason) {
        return run.err == start + (in_german ? reason.german : reason.c) +
                              "\nroutemill-convert: 1 of 1 tracks failed\n";
      })) << run.err;
    }
  }
  // The skip comes last so that the English round has already been checked. gtest still reports a
  // failure from that round as a failure, not as skipped.
  if (!german) GTEST_SKIP() << "no German locale can be built here";
}

TEST_F(ConverterTest, AUsageErrorGivesStatusTwoAndConvertsNothing) {
  AddTrack(kShortTrack);
  AddTrack("b.trk");
  // Each list is wrong in one way only, with the tracks it names present, so status 2 can be
  // traced to that one error. For example, 2008-02-30 has the right form but is no day of the
  // calendar.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--no-such-option", kShortTrack},
      {"--transparency", "256", kShortTrack},
      {"--color", "no colour", kShortTrack},
      {"--height", "sideways", kShortTrack},
      {"--jobs", "0", kShortTrack},
      {"--time", "--date", "2008-02-30", kShortTrack},
      {"--date", "2008-07-03", kShortTrack},  // a date without times
      {"--settings", "missing.ini", kShortTrack},
      {"--settings", "other.ini", "--no-settings", kShortTrack},
      {"-o", "one.kml", kShortTrack, "b.trk"},  // a file for two tracks
  };
  // The file must exist so that its case fails because --settings and --no-settings exclude each
  // other, not because the file cannot be found.
  Write("other.ini", "");
  for (const auto& arguments : cases) {
    const testing::ProgramRun run = Convert(arguments);
    EXPECT_EQ(run.exit_status, 2) << ::testing::PrintToString(arguments);
    EXPECT_THAT(run.err, HasSubstr("routemill-convert")) << ::testing::PrintToString(arguments);
  }
  // Checked once after all the cases: no run removes outputs, so a file written by any of them
  // would still be here.
  EXPECT_FALSE(Exists("track20080703_173036.kml"));
  EXPECT_FALSE(Exists("one.kml"));
}

// A missing output folder is one usage error, not one error per track.
TEST_F(ConverterTest, AMissingOutputFolderIsNamedOnce) {
  AddTrack("a.trk");
  AddTrack("b.trk");
  AddTrack("c.trk");
  // A regular file of this name makes "file/" a path that exists but is no folder, the second of
  // the two messages.
  Write("file", "");
  struct Case {
    const char* output;
    const char* message;
  };
  // The slash at the end marks the output as a folder. That is checked once before any track and
  // gives status 2, whereas a file in a folder that does not exist, such as no-folder/out.kml,
  // fails per track with status 1.
  const Case cases[] = {
      {"missing/", "routemill-convert: --output: the folder 'missing/' does not exist\n"},
      {"file/", "routemill-convert: --output: the folder 'file/' is not a folder\n"},
  };
  for (const Case& c : cases) {
    const testing::ProgramRun run = Convert({"-o", c.output, "a.trk", "b.trk", "c.trk"});
    EXPECT_EQ(run.exit_status, 2);
    // Exact equality is what proves "once": one message per track would give three lines here.
    EXPECT_EQ(run.err, c.message);
  }
}

TEST_F(ConverterTest, AFifoIsNoRegularFile) {
  // Nobody writes to this pipe, and an ordinary open for reading waits for a writer. A converter
  // that opened its input without looking at its kind first would hang here instead of failing.
  ASSERT_EQ(::mkfifo(Path("pipe.trk").c_str(), 0600), 0);
  const testing::ProgramRun run = Convert({"pipe.trk"});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_THAT(run.err, HasSubstr("routemill-convert: pipe.trk: It is not a regular file.\n"));
}

// Other programs write *.trk files too: one without a single track record is refused and nothing
// is written for it; an empty track gives the window's empty document.
TEST_F(ConverterTest, AFileWithoutATrackRecordIsNoTrackLog) {
  Write("passwd.trk", "root:x:0:0:root:/root:/bin/bash\nuser:x:1000:1000::/home/user:/bin/sh\n");
  // Two blank lines are refused while a file of zero bytes is accepted: content without a record
  // is an error, no content is an empty track.
  Write("blank.trk", "\r\n\r\n");
  Write("last.trk", "header\r\n1, 100000, 8.100000, 50.100000, 120.5, 36, 7, 1.25, 9");
  Write("empty.trk", "");
  struct Case {
    const char* track;
    const char* output;
    int exit_status;
  };
  const Case cases[] = {
      {"passwd.trk", "passwd.kml", 1},
      {"blank.trk", "blank.kml", 1},
      {"last.trk", "last.kml", 0},  // a record on the last line, without a line break
      {"empty.trk", "empty.kml", 0},
  };
  for (const Case& c : cases) {
    const testing::ProgramRun run = Convert({c.track});
    EXPECT_EQ(run.exit_status, c.exit_status) << c.track;
    // The output exists exactly when the run succeeded, so a refused track must not leave even an
    // empty file.
    EXPECT_EQ(Exists(c.output), c.exit_status == 0) << c.track;
    if (c.exit_status != 0) {
      EXPECT_THAT(run.err, HasSubstr(std::string(c.track) + ": It is not a GoPal track log"));
    }
  }
  // The window's program writes the same for the empty track.
  const std::string empty_document = Read("empty.kml");
  fs::copy_file(ROUTEMILL_EXECUTABLE, Path("routemill"));
  fs::copy_file(ROUTEMILL_QT_FACE, Path("routemill-qt.so"));
  // Without the removal, a window program that wrote nothing would still pass, compared with the
  // converter's own file.
  fs::remove(Path("empty.kml"));
  const testing::ProgramRun window =
      testing::RunProgram({{Path("routemill"), "auto", Path("empty.trk")},
                           folder_.Root().string(),
                           {{"XDG_CONFIG_HOME", Path("config")},
                            {"XDG_DATA_HOME", Path("data")},
                            {"ROUTEMILL_TEST_LOG", Path("window.log")}}});
  ASSERT_EQ(window.exit_status, 0);
  EXPECT_EQ(Read("empty.kml"), empty_document);
}

// The summaries of -v that cannot be written are an error.
TEST_F(ConverterTest, AFailedWriteToStdoutIsAnError) {
  AddTrack(kShortTrack);
  // /dev/full refuses every write with "No space left on device". The shell is there only for the
  // redirection: the arguments after the script become $0 and $1, so their characters need no
  // escaping in it, and exec replaces the shell, so status and stderr are the converter's own.
  const testing::ProgramRun run = testing::RunProgram(
      {{"/bin/sh", "-c", "exec \"$0\" -v \"$1\" >/dev/full", Path("routemill-convert"),
        kShortTrack},
       folder_.Root().string(),
       {{"XDG_CONFIG_HOME", Path("config")}}});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.err, "routemill-convert: cannot write to stdout: No space left on device\n");
}

TEST_F(ConverterTest, HelpAndVersionGoToStdoutWithStatusZero) {
  const testing::ProgramRun help = Convert({"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_THAT(help.out, AllOf(HasSubstr("routemill-convert [OPTIONS] TRACK|FOLDER"),
                              HasSubstr("--no-clobber"), HasSubstr("Exit status")));
  const testing::ProgramRun version = Convert({"--version"});
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.out, "routemill-convert " ROUTEMILL_VERSION "\n");
  // Help and version were asked for, so stderr stays empty, unlike a usage error, whose text goes
  // there.
  EXPECT_THAT(help.err + version.err, IsEmpty());
}

TEST_F(ConverterTest, AFolderGivesItsTracksInAnyLetterCaseAndRecursivelyThoseBelow) {
  AddTrack("batch/b.trk");
  AddTrack("batch/A.TRK");
  AddTrack("batch/c.Trk");
  AddTrack("batch/sub/d.trk");
  Write("batch/notes.txt", "not a track");
  // Two jobs may finish in either order, so the check on the sequence below also covers the
  // sorting of the summaries.
  const testing::ProgramRun flat = Convert({"-v", "-j", "2", "batch"});
  EXPECT_EQ(flat.exit_status, 0) << flat.err;
  // In the order of the names; a name the file rule does not change gets ".kml" in place of
  // its extension.
  std::vector<std::string> reported;
  // Collects the source name of each summary: the text from the start of a line up to " -> ", then
  // on to the character after the next line break. "batch/A.TRK -> batch/A.kml: ..." gives
  // "batch/A.TRK". It relies on each summary ending with a line break.
  for (std::size_t start = 0, end; (end = flat.out.find(" -> ", start)) != std::string::npos;
       start = flat.out.find('\n', end) + 1) {
    reported.push_back(flat.out.substr(start, end - start));
  }
  // The files were created as b, A, c, so the order of creation would fail here. The expected
  // order is the same whether or not letter case counts.
  EXPECT_THAT(reported, ElementsAre("batch/A.TRK", "batch/b.trk", "batch/c.Trk"));
  EXPECT_TRUE(Exists("batch/A.kml") && Exists("batch/b.kml") && Exists("batch/c.kml"));
  EXPECT_FALSE(Exists("batch/sub/d.kml"));
  EXPECT_FALSE(Exists("batch/notes.kml"));

  // The second run also meets the outputs of the first, which it may replace because --no-clobber
  // is not given.
  const testing::ProgramRun deep = Convert({"-r", "batch"});
  EXPECT_EQ(deep.exit_status, 0) << deep.err;
  EXPECT_TRUE(Exists("batch/sub/d.kml"));
}

TEST_F(ConverterTest, AnOutputFolderTakesTheNamedOutputsAndTwoTracksMayNotShareOne) {
  AddTrack("one/track20080703_173036.trk");
  AddTrack("two/track20080703_173036.trk");
  AddTrack("two/other.trk");
  fs::create_directory(Path("out"));
  // Both folders hold a track of the same name, and with one output folder both would become
  // out/track20080703_173036.kml. The first in order keeps the name, the later one fails with both
  // tracks named, and the run goes on to other.trk.
  const testing::ProgramRun run = Convert({"--output", "out", "-r", "one", "two"});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_THAT(run.err, HasSubstr("two/track20080703_173036.trk: Its output out/"
                                 "track20080703_173036.kml is already the output of "
                                 "one/track20080703_173036.trk."));
  EXPECT_TRUE(Exists("out/track20080703_173036.kml"));
  EXPECT_TRUE(Exists("out/other.kml"));
  // With an output folder nothing is written beside the tracks.
  EXPECT_FALSE(Exists("one/track20080703_173036.kml"));
}

TEST_F(ConverterTest, NoClobberLeavesAnExistingOutputAndReportsIt) {
  AddTrack(kShortTrack);
  AddTrack("new.trk");
  // The text is no KML, so any rewriting of the file would show.
  Write("track20080703_173036.kml", "kept");
  const testing::ProgramRun run = Convert({"--no-clobber", kShortTrack, "new.trk"});
  // A skipped track is not a failure: the status stays 0 and the next track is converted.
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_THAT(run.err, IsEmpty()) << "skipped tracks are named with -v only";
  EXPECT_EQ(Read("track20080703_173036.kml"), "kept");
  EXPECT_THAT(Read("new.kml"), HasSubstr("</kml>"));

  const testing::ProgramRun verbose = Convert({"--no-clobber", "-v", kShortTrack});
  EXPECT_EQ(verbose.exit_status, 0);
  EXPECT_THAT(verbose.err, HasSubstr(std::string(kShortTrack) + ": skipped, " +
                                     "track20080703_173036.kml exists"));

  // Without the option the same existing file is replaced, which shows that it was the option that
  // protected it above.
  const testing::ProgramRun replacing = Convert({kShortTrack});
  EXPECT_EQ(replacing.exit_status, 0);
  EXPECT_THAT(Read("track20080703_173036.kml"), HasSubstr("</kml>"));
}

// A name could talk to the terminal: set its title, erase lines, forge whole message lines. Every
// name the converter prints is quoted the way the shell reads it back; nothing else is printed
// but the line breaks of its messages.
TEST_F(ConverterTest, NamesThatCouldTalkToTheTerminalArePrintedQuoted) {
  // The name holds a sequence that sets the window title, one that moves the cursor up, one that
  // erases the line, then a carriage return, a tab, a line feed and a byte that is not valid
  // UTF-8.
  const std::string evil = "evil\x1b]0;PWNED\a\x1b[1A\x1b[2K\rok\t\nrm\xff";
  // Printable stretches stand in plain single quotes and the other bytes in $'...' with escapes:
  // ESC becomes \033, BEL \a and the byte 0xff \377. The text ends after a closed quote, so the
  // expectations below can append the rest of a name, such as '.trk', in quotes of its own.
  const std::string quoted =
      "'evil'$'\\033'']0;PWNED'$'\\a\\033''[1A'$'\\033''[2K'$'\\r''ok'$'\\t\\n''rm'$'\\377'";
  AddTrack(evil + ".trk");
  const auto holds_no_control = [](const std::string& text) {
    return std::ranges::none_of(text, [](char c) {
      // Where char is signed, 0xff would be -1 and count as below 0x20. The cast keeps bytes from
      // 0x80 up out of the control range, so names in UTF-8 pass. The line feed is allowed because
      // messages end with it.
      const auto byte = static_cast<unsigned char>(c);
      return (byte < 0x20 && byte != '\n') || byte == 0x7f;
    });
  };
  const testing::ProgramRun verbose = Convert({"-v", evil + ".trk"});
  EXPECT_EQ(verbose.exit_status, 0) << verbose.err;
  EXPECT_THAT(verbose.out, StartsWith(quoted + "'.trk' -> " + quoted + "'.kml': 41 lines read"));
  // Depends on the run before it: the output written there is what makes this one skip.
  const testing::ProgramRun skipped = Convert({"-n", "-v", evil + ".trk"});
  EXPECT_THAT(skipped.err, HasSubstr(": skipped, "));
  const testing::ProgramRun missing = Convert({evil + "-missing.trk"});
  EXPECT_THAT(missing.err, HasSubstr("Input File doesn't exist."));
  fs::create_directory(Path(evil));
  // The folder with the odd name exists but "no" inside it does not, so the name appears in the
  // output path of a failure message as well.
  const testing::ProgramRun unwritable = Convert({"-o", evil + "/no/out.kml", evil + ".trk"});
  EXPECT_THAT(unwritable.err,
              HasSubstr(": cannot create 'evil'$'\\033'']0;PWNED'$'\\a\\033''[1A'$'\\033''[2K'"
                        "$'\\r''ok'$'\\t\\n''rm'$'\\377''/no/out.kml': "));
  for (const testing::ProgramRun* run : {&verbose, &skipped, &missing, &unwritable}) {
    EXPECT_TRUE(holds_no_control(run->out) && holds_no_control(run->err))
        << run->out << run->err;
    // Counts line breaks, since a raw one from the name would pass the control check. The summary
    // and the skip notice are one line each; a failure is two, the reason and the count of failed
    // tracks.
    EXPECT_EQ(std::ranges::count(run->out + run->err, '\n'),
              run == &verbose ? 1 : (run == &skipped ? 1 : 2));
  }
}

TEST_F(ConverterTest, TheOptionsReachTheDocument) {
  AddTrack(kShortTrack);
  // Options may follow the track. Each value differs from its default or needs converting on the
  // way, so an option that was ignored would show in the document.
  const testing::ProgramRun run =
      Convert({kShortTrack, "--folder-name", "A & B", "--name", "Walk", "--description",
               "first\nsecond", "--color", "Blau", "--transparency", "128", "--width", "5",
               "--height", "speed", "--no-extrude", "-o", "out.kml"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const std::string document = Read("out.kml");
  const std::vector<std::string> lines = SplitCrLf(document);
  EXPECT_THAT(lines, Contains("<name>A &amp; B</name>"));
  EXPECT_THAT(lines, Contains("<name>Walk</name>"));
  // Searched in the whole document because the text spans two lines: the line feed of the argument
  // is written as CR LF, where SplitCrLf would cut it.
  EXPECT_THAT(document, HasSubstr("<![CDATA[first\r\nsecond]]>"));
  // KML orders a colour as alpha, blue, green, red. Transparency 128 gives alpha 255 - 128 = 127,
  // or 7F, and blue is FF0000 in that order.
  EXPECT_THAT(lines, Contains("<color>7FFF0000</color>"));
  EXPECT_THAT(lines, Contains("<width>5</width>"));
  EXPECT_THAT(lines, Contains("<extrude>0</extrude>"));
  EXPECT_THAT(lines, Contains("<altitudeMode>relativeToGround</altitudeMode>"));
  EXPECT_THAT(lines, Contains(kFirstPointWithSpeed));
}

// The extras pass through to the conversion; the other formats give the outputs their extension.
TEST_F(ConverterTest, TheExtrasReachTheConversion) {
  AddTrack(kNullTrack, kNullTrack);
  AddTrack("nodate.trk", kNullTrack);
  struct Case {
    std::vector<std::string> arguments;
    int exit_status;
    const char* output;
    const char* content;  // what the output or the messages hold
  };
  // The date comes from the track's name, 20080712, or from --date for nodate.trk, whose name has
  // none; with neither, --time fails. "PK\x03\x04" is how a zip archive begins. In the last case
  // the numbers add up to the lines read: 19 + 2 null + 2 filtered = 23.
  const Case cases[] = {
      {{"--format", "kmz", kNullTrack}, 0, "A_20080712_100501.kmz", "PK\x03\x04"},
      {{"--format", "gpx", kNullTrack}, 0, "A_20080712_100501.gpx", "<trkpt "},
      {{"--time", kNullTrack}, 0, "A_20080712_100501.kml", "<when>2008-07-12T"},
      {{"--time", "--date", "2009-03-15", "nodate.trk"}, 0, "nodate.kml", "<when>2009-03-15T"},
      {{"--time", "nodate.trk"}, 1, "", "routemill-convert: nodate.trk: The name of"},
      {{"-v", "--filter", kNullTrack},
       0,
       "",
       "19 points written; left out: 0 not a record, "
       "0 repeats, 2 null positions, 2 filtered"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const testing::ProgramRun run = Convert(c.arguments);
    EXPECT_EQ(run.exit_status, c.exit_status) << run.err;
    // A case with an empty output name is judged by what the run printed, the others by the file
    // they wrote.
    const std::string shown = *c.output ? Read(c.output) : run.out + run.err;
    EXPECT_THAT(shown, HasSubstr(c.content));
  }
}

// The dynamic loader's report of the files it loads (LD_DEBUG=files) shows that the formats
// module and the libraries of its writers (KMZ: libzip, GPX: libxml2) are loaded only for a
// format of the module.
TEST_F(ConverterTest, AConversionLoadsTheLibrariesOfItsFormatOnly) {
  AddTrack(kShortTrack);
  const std::pair<const char*, bool> formats_loading_the_module[] = {
      {"kml", false}, {"kmz", true}, {"gpx", true}};
  for (const auto& [format, module] : formats_loading_the_module) {
    SCOPED_TRACE(format);
    const testing::ProgramRun run =
        testing::RunProgram({{Path("routemill-convert"), "--format", format, kShortTrack},
                             folder_.Root().string(),
                             {{"XDG_CONFIG_HOME", Path("config")}, {"LD_DEBUG", "files"}}});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    // A control: if the loader printed nothing, the searches below would find no library and the
    // kml round would pass without proving anything. The converter itself needs libstdc++, so its
    // line must be there.
    ASSERT_THAT(run.err, HasSubstr("file=libstdc++.so")) << "the loader did not report";
    for (const char* file : {"routemill-formats.so", "libzip.so", "libxml2.so"}) {
      // The report may name a library as it was asked for, "file=libzip.so...", or by its full
      // path, ".../libzip.so...", so both forms count as loaded.
      const bool loaded = run.err.find(std::string("file=") + file) != std::string::npos ||
                          run.err.find(std::string("/") + file) != std::string::npos;
      // Both kmz and gpx expect all three files: the module brings the libraries of both its
      // writers, whichever format is asked for.
      EXPECT_EQ(loaded, module) << file;
    }
  }
}

// Without its module the converter still writes KML; a track asked for in a format of the module
// fails with the reason, the others are tried all the same.
TEST_F(ConverterTest, WithoutTheFormatsModuleOnlyItsFormatsFail) {
  fs::remove(Path("routemill-formats.so"));
  AddTrack(kShortTrack);
  AddTrack(kNullTrack, kNullTrack);
  // Two tracks show that the failure is reported for each of them and that the run does not stop
  // at the first.
  const testing::ProgramRun kmz = Convert({"--format", "kmz", kShortTrack, kNullTrack});
  EXPECT_EQ(kmz.exit_status, 1);
  for (const char* track : {kShortTrack, kNullTrack}) {
    EXPECT_THAT(kmz.err, HasSubstr(std::string("routemill-convert: ") + track +
                                   ": KMZ is written by a module that cannot be loaded: "));
  }
  EXPECT_THAT(kmz.err, AllOf(HasSubstr("routemill-formats.so"), HasSubstr("2 of ")));
  EXPECT_FALSE(Exists("track20080703_173036.kmz"));
  // The same folder, still without the module: KML does not depend on it.
  const testing::ProgramRun kml = Convert({kShortTrack});
  EXPECT_EQ(kml.exit_status, 0) << kml.err;
  EXPECT_THAT(Read("track20080703_173036.kml"), EndsWith("</kml>\r\n"));
}

TEST_F(ConverterTest, AColourIsANameOfTheListAHexTripletOrAStoredNumber) {
  AddTrack(kShortTrack);
  struct Case {
    const char* argument;
    const char* color;
  };
  // A triplet is red, green, blue and is turned round for KML: #123456 becomes FF563412. A stored
  // number already has blue highest: 16711680 is FF0000 in hex, which is blue, and $FF is 255,
  // red. -16777201 gives the same grey as the button colour's German and English names. Names
  // match in either language and any letter case.
  const Case cases[] = {
      {"Rot", "FF0000FF"},
      {"limone", "FF00FF00"},
      {"#123456", "FF563412"},
      {"16711680", "FFFF0000"},
      {"$FF", "FF0000FF"},
      {"-16777201", "FFF0F0F0"},
      {"Schalterfläche", "FFF0F0F0"},
      {"Red", "FF0000FF"},
      {"dark BLUE", "FF800000"},
      {"button FACE", "FFF0F0F0"},
  };
  for (const Case& c : cases) {
    const testing::ProgramRun run = Convert({"--color", c.argument, "-o", "out.kml", kShortTrack});
    ASSERT_EQ(run.exit_status, 0) << c.argument << ": " << run.err;
    EXPECT_THAT(SplitCrLf(Read("out.kml")), Contains("<color>" + std::string(c.color) + "</color>"))
        << c.argument;
  }
}

// The window's settings file, another one, or none; none of them is written.
TEST_F(ConverterTest, SettingsComeFromTheWindowsFileAnotherFileOrTheDefaults) {
  AddTrack(kShortTrack);
  fs::create_directory(Path("maps"));
  // 65280 is 00FF00 in hex, green. The naming rule turns track20080703_173036.trk into
  // track20080703_173036-window.kml, and kmlp puts it into maps/, which was created above.
  Write("routemill.ini",
        "[lastfiles]\nkmlp=maps/\n[googleearth]\ndirname=Window\ncolor=65280\n"
        "[regexp]\nfilexpr=^(.*)\\.trk\nfilecon=$1-window.kml\n");
  Write("other.ini", "[googleearth]\ndirname=Other\neah=1\n");
  struct Case {
    std::vector<std::string> arguments;
    const char* output;
    const char* folder_line;
    const char* color_line;
    const char* point;
  };
  // The settings files are not merged: with other.ini the colour, the output's name and its folder
  // fall back to the defaults instead of the values in routemill.ini. Its eah=1 gives the altitude
  // 236.6 as the third value, where the other two cases have 0.
  const Case cases[] = {
      {{},
       "maps/track20080703_173036-window.kml",
       "<name>Window</name>",
       "<color>FF00FF00</color>",
       "3.198270,43.330235,0"},
      {{"--settings", "other.ini"},
       "track20080703_173036.kml",
       "<name>Other</name>",
       "<color>FF0000FF</color>",
       "3.198270,43.330235,236.6"},
      {{"--no-settings"},
       "track20080703_173036.kml",
       "<name>Tracks</name>",
       "<color>FF0000FF</color>",
       "3.198270,43.330235,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    // The last two cases write to the same name, so a leftover from the one could be read as the
    // result of the other.
    fs::remove(Path(c.output));
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back(kShortTrack);
    const testing::ProgramRun run = Convert(arguments);
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const std::vector<std::string> lines = SplitCrLf(Read(c.output));
    EXPECT_THAT(lines, Contains(c.folder_line));
    EXPECT_THAT(lines, Contains(c.color_line));
    EXPECT_THAT(lines, Contains(c.point));
  }
  EXPECT_EQ(Read("routemill.ini"),
            "[lastfiles]\nkmlp=maps/\n[googleearth]\ndirname=Window\ncolor=65280\n"
            "[regexp]\nfilexpr=^(.*)\\.trk\nfilecon=$1-window.kml\n");
  EXPECT_EQ(Read("other.ini"), "[googleearth]\ndirname=Other\neah=1\n");
  // The full list of the folder shows that nothing else appeared, neither a new settings file nor
  // the config and data folders that the environment names.
  EXPECT_THAT(folder_.Entries(),
              ElementsAre("maps", "other.ini", "routemill-convert", "routemill-formats.so",
                          "routemill.ini", "track20080703_173036.kml", "track20080703_173036.trk"));
}

// Installed in a folder that takes no new files, the window keeps its settings in the user's
// configuration folder; the converter beside it reads them there.
TEST_F(ConverterTest, AnInstalledConverterReadsTheWindowsSettingsInTheUsersFolder) {
  fs::create_directory(Path("bin"));
  fs::rename(Path("routemill-convert"), Path("bin/routemill-convert"));
  // The folder is locked only after the program has been moved into it, since afterwards it takes
  // no new file.
  const testing::LockedFolder locked(Path("bin"));
  if (!locked.Locked()) GTEST_SKIP() << "no folder here takes no new files";
  AddTrack(kShortTrack);
  Write("config/routemill/routemill.ini", "[googleearth]\ndirname=Installed\n");
  // Convert would start the program at its old place, so the run is spelled out here with the same
  // folder and environment.
  const testing::ProgramRun run =
      testing::RunProgram({{Path("bin/routemill-convert"), kShortTrack},
                           folder_.Root().string(),
                           {{"XDG_CONFIG_HOME", Path("config")}, {"XDG_DATA_HOME", Path("data")}}});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_THAT(SplitCrLf(Read("track20080703_173036.kml")), Contains("<name>Installed</name>"));
  EXPECT_EQ(Read("config/routemill/routemill.ini"), "[googleearth]\ndirname=Installed\n");
}

// The window's automatic mode and the converter write the same bytes from the same settings.
TEST_F(ConverterTest, WritesTheBytesOfTheWindowsAutomaticMode) {
  // The window program is put beside the converter so that both find the same routemill.ini.
  fs::copy_file(ROUTEMILL_EXECUTABLE, Path("routemill"));
  fs::copy_file(ROUTEMILL_QT_FACE, Path("routemill-qt.so"));
  // Settings from none at all to many changed ones, including characters that need escaping in
  // XML, a negative stored colour and a negative width.
  const char* const settings[] = {
      "",
      "[googleearth]\ndirname=Trips & <more>\npolyname=x\ncolor=-16777201\ntrans=100\n"
      "width=5\neah=1\nextrude=0\n[regexp]\npolycon=$4 on $3.$2.\n",
      "[googleearth]\nesih=1\nwidth=-1\n",
  };
  for (const char* settings_text : settings) {
    for (const char* fixture : {kShortTrack, kNullTrack}) {
      SCOPED_TRACE(std::string(fixture) + " with " + settings_text);
      const std::string track = AddTrack(fixture, fixture);
      // No settings text here changes the output's name or folder, so both programs write to the
      // track's name with the extension .kml.
      const std::string output = fs::path(track).replace_extension(".kml").string();
      Write("routemill.ini", settings_text);
      const testing::ProgramRun run = Convert({fixture});
      ASSERT_EQ(run.exit_status, 0) << run.err;
      const std::string converted = testing::ReadFile(output).value_or("<missing>");
      ASSERT_THAT(converted, EndsWith("</kml>\r\n"));
      // The window program writes to the same path, so the converter's result is kept in memory
      // and its file removed. Otherwise a window run without output would be compared with the
      // converter's own file.
      fs::remove(output);
      const testing::ProgramRun window =
          testing::RunProgram({{Path("routemill"), "auto", track},
                               folder_.Root().string(),
                               {{"XDG_CONFIG_HOME", Path("config")},
                                {"XDG_DATA_HOME", Path("data")},
                                {"ROUTEMILL_TEST_LOG", Path("window.log")}}});
      ASSERT_EQ(window.exit_status, 0);
      EXPECT_EQ(converted, testing::ReadFile(output).value_or("<missing>"));
      // AddTrack cannot copy over an existing file, and the same fixture comes back with the next
      // settings, so the track has to go as well.
      fs::remove(track);
      fs::remove(output);
    }
  }
}

TEST_F(ConverterTest, ParallelJobsWriteWhatOneJobWrites) {
  for (int i = 0; i < 12; ++i) {
    // Alternates two different tracks, so documents mixed up between parallel jobs would show.
    AddTrack("tracks/t" + std::to_string(i) + ".trk", i % 2 ? kShortTrack : kNullTrack);
  }
  fs::create_directory(Path("one"));
  fs::create_directory(Path("four"));
  const testing::ProgramRun one = Convert({"-v", "-j", "1", "-o", "one", "tracks"});
  const testing::ProgramRun four = Convert({"-v", "-j", "4", "-o", "four", "tracks"});
  ASSERT_EQ(one.exit_status, 0) << one.err;
  ASSERT_EQ(four.exit_status, 0) << four.err;
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 12);
  std::string four_out = four.out;
  // The two runs differ only in the output folder named in their summaries, so it is made equal
  // before comparing. "-> four/" is 8 characters long, and the replacement does not contain the
  // searched text, so the loop ends.
  for (std::size_t at; (at = four_out.find("-> four/")) != std::string::npos;) {
    four_out.replace(at, 8, "-> one/");
  }
  EXPECT_EQ(four_out, one.out) << "the summaries in the order of the tracks";
  for (int i = 0; i < 12; ++i) {
    const std::string name = "/t" + std::to_string(i) + ".kml";
    EXPECT_EQ(Read("one" + name), Read("four" + name)) << name;
    // Guards the comparison above: outputs absent from both runs would read the same.
    EXPECT_THAT(Read("one" + name), EndsWith("</kml>\r\n"));
  }
}

TEST_F(ConverterTest, VerboseSummaryCountsTheLinesOfEachTrack) {
  AddTrack(kNullTrack, kNullTrack);
  // Each line has its fate: the header is no record, record 1 is written, record 2 repeats the
  // position and altitude of record 1 although its time differs, record 3 has the null position
  // and record 4 is written. That makes 2 written + 1 + 1 + 1 left out = 5 lines read.
  Write("mixed.trk",
        "header\r\n"
        "1, 100000, 8.100000, 50.100000, 120.5, 36, 7, 1.25, 9\r\n"
        "2, 100001, 8.100000, 50.100000, 120.5, 37, 7, 1.25, 9\r\n"
        "3, 100002, 0.000000, 0.000000, 0, 0, 7, 1.25, 0\r\n"
        "4, 100003, 8.200000, 50.200000, 121.5, 38, 7, 1.25, 9\r\n");
  const testing::ProgramRun run =
      Convert({"--verbose", "--height", "altitude", kNullTrack, "mixed.trk"});
  ASSERT_EQ(run.exit_status, 0) << run.err;
  // For the fixture, 23 lines less 2 null positions leave 21 points. Summaries come in the order
  // of the arguments.
  EXPECT_EQ(run.out,
            "A_20080712_100501.trk -> A_20080712_100501.kml: 23 lines read, 21 points written; "
            "left out: 0 not a record, 0 repeats, 2 null positions, 0 filtered\n"
            "mixed.trk -> mixed.kml: 5 lines read, 2 points written; "
            "left out: 1 not a record, 1 repeats, 1 null positions, 0 filtered\n");
}

// A bar only on a terminal, and there for more than one track.
TEST_F(ConverterTest, AProgressBarShowsOnATerminalOnly) {
  AddTrack("a.trk");
  AddTrack("b.trk");
  const testing::ProgramRun terminal = Convert({"a.trk", "b.trk"}, true);
  EXPECT_EQ(terminal.exit_status, 0);
  EXPECT_THAT(terminal.out, HasSubstr("] 100%  2/2 tracks"));
  // A carriage return followed by the sequence that erases to the end of the line, so the shell's
  // prompt starts on an empty line.
  EXPECT_THAT(terminal.out, EndsWith("\r\x1b[K")) << "the bar is taken away at the end";
  // The terminal alone is not enough: a single small track shows no bar, and -q suppresses it for
  // two.
  const testing::ProgramRun one_small = Convert({"a.trk"}, true);
  EXPECT_THAT(one_small.out, IsEmpty());
  const testing::ProgramRun quiet = Convert({"-q", "a.trk", "b.trk"}, true);
  EXPECT_THAT(quiet.out, IsEmpty());
  const testing::ProgramRun piped = Convert({"a.trk", "b.trk"});
  EXPECT_THAT(piped.err, IsEmpty());
}

}  // namespace
}  // namespace routemill
