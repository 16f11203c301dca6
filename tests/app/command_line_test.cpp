// The program as a whole: its command line and the automatic conversion. Each run uses a copy of
// the program in a throw-away folder, so its settings file lies beside it, and its own desktop
// configuration folders. The program logs what its windows would show (see app/test_seam.h).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "support/locked_folder.h"

namespace {

// One throw-away folder with the program, its Qt face and the files of a test. A test first puts
// tracks and settings there, then calls Run, then asks Field and BeforeWindow about the log and
// ReadFile about the files left behind. The folder outlives a run, so a second Run finds what the
// first one stored.
class ProgramRun {
 public:
  ProgramRun() : program_(Path("routemill")) {
    EXPECT_TRUE(folder_.isValid());
    EXPECT_TRUE(QFile::copy(QStringLiteral(ROUTEMILL_EXECUTABLE), program_));
    EXPECT_TRUE(QFile::copy(QStringLiteral(ROUTEMILL_QT_FACE), Path("routemill-qt.so")));
  }

  // Puts the program with its Qt face into a folder of its own, away from the run's files; returns
  // the folder.
  QString MoveProgramInto(const char* name) {
    const QString folder = Path(name);
    EXPECT_TRUE(QDir(Path("")).mkdir(folder));
    EXPECT_TRUE(QFile::rename(program_, folder + QStringLiteral("/routemill")));
    EXPECT_TRUE(
        QFile::rename(Path("routemill-qt.so"), folder + QStringLiteral("/routemill-qt.so")));
    // Later runs start the program from its new place, while their working directory stays the
    // run's folder.
    program_ = folder + QStringLiteral("/routemill");
    return folder;
  }

  // QTemporaryDir::filePath takes relative names; an empty name stands for the folder itself.
  QString Path(const QString& name) const { return folder_.filePath(name); }
  QString Path(const char* name) const { return Path(QString::fromUtf8(name)); }

  // The content comes from the same fixture whatever the name, so a copy called
  // track20090315_74213.trk differs just in what is derived from its name. Folders within the name
  // must exist beforehand.
  QString CopyTrack(const char* name) const {
    QFile::copy(QStringLiteral(ROUTEMILL_FIXTURES_DIR "/track20080703_173036.trk"), Path(name));
    return Path(name);
  }
  void WriteSettings(const QString& text) const {
    QFile file(Path("routemill.ini"));
    // A failed ASSERT leaves this helper but not the calling test, which goes on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }
  // A file that is missing or cannot be opened reads as empty, so a check that some text is absent
  // passes for it too.
  QString ReadFile(const char* name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  // Runs the program; with exit_after_start_up it ends as "Exit" would once its window shows.
  void Run(const QStringList& arguments, bool exit_after_start_up = true) {
    QProcessEnvironment environment = Environment();
    environment.insert(QStringLiteral("ROUTEMILL_TEST_LOG"), Path("log"));
    if (exit_after_start_up) environment.insert(QStringLiteral("ROUTEMILL_TEST_EXIT"), "1");
    Run(arguments, environment);
  }

  // Runs the program as a user would, without the test seam, in the given environment.
  void Run(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // Relative file arguments and output folders are looked up here, among the run's own files.
    process.setWorkingDirectory(folder_.path());
    process.start(program_, arguments);
    // This limit is what catches a program that should have ended by itself but stayed open.
    ASSERT_TRUE(process.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    log_ = ReadFile("log").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  // The configuration and data folders lie inside the run's folder, which keeps the user's own
  // settings out of the test; the offscreen platform needs no display.
  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), Path("data"));
    return environment;
  }

  QString Field(const char* name) const {
    // The equals sign belongs to the prefix, so a search for Edit1 does not match a line for
    // Edit10. The text returned for an absent field tells it from an empty one.
    const QString prefix = QStringLiteral("field %1=").arg(QString::fromLatin1(name));
    for (const QString& line : log_) {
      if (line.startsWith(prefix)) return line.mid(prefix.size());
    }
    return QStringLiteral("<missing>");
  }
  // The log lines before the window was displayed.
  QStringList BeforeWindow() const {
    // When the window was not shown at all, the whole log is returned.
    QStringList lines;
    for (const QString& line : log_) {
      if (line == QStringLiteral("window-shown")) break;
      lines << line;
    }
    return lines;
  }

 private:
  // Must stay declared before program_, whose initializer already asks this folder for a path.
  QTemporaryDir folder_;
  QString program_;
  QStringList log_;
};

// One form of the command line with what it should lead to. Here derived means that the output
// path and the text in Edit5 come from the track's name and not from the settings; converted means
// that the conversion ran and the program ended without showing its window first.
struct CommandLineCase {
  const char* name;
  std::vector<const char*> arguments;  // "T": the track file, "X": a further argument
  const char* input_field;             // "T" or "last"
  bool derived;
  bool converted;
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, FollowsTheTableOfForms) {
  const CommandLineCase& c = GetParam();
  ProgramRun run;
  const QString track = run.CopyTrack("track20080703_173036.trk");
  const QString last = run.CopyTrack("last.trk");
  // The settings name another track and output than the arguments do, so the fields show which of
  // the two was used.
  run.WriteSettings(
      QStringLiteral("[lastfiles]\ntrk=%1\nkml=%2\n").arg(last, run.Path("last-out.kml")));
  QStringList arguments;
  for (const char* argument : c.arguments) {
    const std::string text = argument;
    arguments << (text == "T" ? track : text == "X" ? QStringLiteral("extra") : argument);
  }
  // A converting form gets no exit switch, because it has to end the program by itself.
  run.Run(arguments, !c.converted);

  const QString expected_input = QString::fromLatin1(c.input_field) == "T" ? track : last;
  EXPECT_EQ(run.Field("Edit1"), expected_input);
  EXPECT_EQ(run.Field("Edit2"),
            c.derived ? run.Path("track20080703_173036.kml") : run.Path("last-out.kml"));
  // From track20080703_173036 the date is turned into 03.07.2008 and the time digits are kept as
  // they are; RouteXY is shown although the settings above do not set it.
  EXPECT_EQ(run.Field("Edit5"), c.derived ? QStringLiteral("03.07.2008 173036") : "RouteXY");
  const bool ended_at_start_up = run.BeforeWindow().contains(QStringLiteral("end-requested"));
  EXPECT_EQ(ended_at_start_up, c.converted);
  const char* output = c.derived ? "track20080703_173036.kml" : "last-out.kml";
  EXPECT_EQ(run.ReadFile(output).contains(QStringLiteral("<coordinates>")), c.converted);
  // The file written above has no polyname key, so finding one proves that the program stored its
  // settings.
  EXPECT_EQ(run.ReadFile("routemill.ini").contains(QStringLiteral("polyname=")), c.converted);
  EXPECT_FALSE(run.BeforeWindow().join('\n').contains(QStringLiteral("message:")));
}

// FileThenAuto shows that the keyword counts as the first argument alone: after a file it is a
// further argument, and nothing is converted.
INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLineTest,
    testing::Values(CommandLineCase{"None", {}, "last", false, false},
                    CommandLineCase{"File", {"T"}, "T", true, false},
                    CommandLineCase{"FileAndMore", {"T", "X"}, "T", true, false},
                    CommandLineCase{"Auto", {"auto"}, "last", false, true},
                    CommandLineCase{"AutoFile", {"auto", "T"}, "T", true, true},
                    CommandLineCase{"AutoFileAndMore", {"auto", "T", "X"}, "T", true, true},
                    CommandLineCase{"FileThenAuto", {"T", "auto"}, "T", true, false}),
    [](const testing::TestParamInfo<CommandLineCase>& param_info) {
      // This becomes part of the test's name, so the names in the table must be unique and free of
      // blanks and punctuation.
      return param_info.param.name;
    });

TEST(AutomaticModeTest, AKeywordInOtherLetterCaseIsTheFileArgument) {
  ProgramRun run;
  const QString track = run.CopyTrack("track20080703_173036.trk");
  run.Run({QStringLiteral("AUTO"), track});
  EXPECT_EQ(run.Field("Edit1"), QStringLiteral("AUTO"));
  EXPECT_EQ(run.Field("Edit2"), QStringLiteral("AUTO"));
  // With AUTO taken as the file, the real track is merely a further argument, and no output
  // appears beside it.
  EXPECT_FALSE(QFile::exists(run.Path("track20080703_173036.kml")));
}

TEST(AutomaticModeTest, AFailedCheckIsShownBeforeTheWindowAndTheProgramStays) {
  struct Case {
    QStringList arguments;
    QString message;
  };
  const Case cases[] = {
      {{QStringLiteral("auto")}, QStringLiteral("message: No Input File selected.")},
      {{QStringLiteral("auto"), QStringLiteral("missing.trk")},
       QStringLiteral("message: Input File doesn't exist.")},
  };
  for (const Case& c : cases) {
    // A new folder for each case means no stored settings, so the bare keyword has no last file to
    // fall back on.
    ProgramRun run;
    run.Run(c.arguments);
    // Comparing the whole list also proves that no end was requested: the message is the one thing
    // logged before the window.
    EXPECT_EQ(run.BeforeWindow(), QStringList{c.message});
    EXPECT_FALSE(QFile::exists(run.Path("routemill.ini")));
  }
}

TEST(AutomaticModeTest, ErrorsAreShownAndTheWindowOpensWithNothingConverted) {
  struct Case {
    const char* settings;
    const char* shown_output;
  };
  // The first expression has an unclosed parenthesis and cannot be compiled. The second case
  // derives an output path, which is still shown in Edit2, but its folder does not exist and the
  // writing fails.
  const Case cases[] = {
      {"[regexp]\nfilexpr=(\n", "<none>"},  // the derivation fails
      {"[lastfiles]\nkmlp=missing-folder/\n", "missing-folder/track20080703_173036.kml"},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.WriteSettings(QString::fromLatin1(c.settings));
    const QString track = run.CopyTrack("track20080703_173036.trk");
    run.Run({QStringLiteral("auto"), track});
    const QStringList before = run.BeforeWindow();
    // Has to be an ASSERT, because the next line reads the first element.
    ASSERT_EQ(before.size(), 1) << before.join('\n').toStdString();
    EXPECT_TRUE(before[0].startsWith(QStringLiteral("error: ")));
    EXPECT_EQ(run.Field("Edit1"), track);
    if (QString::fromLatin1(c.shown_output) != "<none>") {
      EXPECT_EQ(run.Field("Edit2"), QString::fromLatin1(c.shown_output));
    }
    // Settings equal to those written above show that a failed run stores nothing.
    EXPECT_EQ(run.ReadFile("routemill.ini"), QString::fromLatin1(c.settings));
  }
}

TEST(AutomaticModeTest, SettingsThatCannotBeStoredAreReportedAndTheProgramStillEnds) {
  ProgramRun run;
  ASSERT_TRUE(QDir(run.Path("")).mkdir(QStringLiteral("routemill.ini")));  // cannot be written
  const QString track = run.CopyTrack("track20080703_173036.trk");
  run.Run({QStringLiteral("auto"), track}, false);  // must end without the "Exit" switch
  EXPECT_TRUE(run.ReadFile("track20080703_173036.kml").contains(QStringLiteral("</kml>")));
  // The order matters: the end is requested first and the failed store is reported after it, so
  // the error does not keep the program open.
  EXPECT_EQ(run.BeforeWindow(),
            (QStringList{QStringLiteral("end-requested"),
                         QStringLiteral("error: In ") + run.Path("routemill.ini") +
                             QStringLiteral(" kann nicht geschrieben werden")}));
}

// An installed program, in a folder that takes no new files, keeps its settings in the user's
// configuration folder and reads them back from there.
TEST(AutomaticModeTest, AnInstalledProgramKeepsItsSettingsInTheUsersConfigurationFolder) {
  ProgramRun run;
  const QString program_folder = run.MoveProgramInto("bin");
  const routemill::testing::LockedFolder locked(program_folder.toStdString());
  // Where the folder could not be locked the program would keep its settings beside itself, and
  // the checks below would not apply.
  if (!locked.Locked()) GTEST_SKIP() << "no folder here takes no new files";
  const QString track = run.CopyTrack("track20080703_173036.trk");
  run.Run({QStringLiteral("auto"), track}, false);
  EXPECT_TRUE(run.ReadFile("track20080703_173036.kml").contains(QStringLiteral("</kml>")));
  EXPECT_TRUE(
      run.ReadFile("config/routemill/routemill.ini").contains(QStringLiteral("trk=") + track));
  // The program's folder must hold the two moved files and nothing else, so no settings file was
  // left there.
  EXPECT_EQ(QDir(program_folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            (QStringList{QStringLiteral("routemill"), QStringLiteral("routemill-qt.so")}));
  // Started without arguments, the program can know the track just from the settings that the
  // first run stored.
  run.Run({});
  EXPECT_EQ(run.Field("Edit1"), track);
}

TEST(AutomaticModeTest, QtOptionsOnTheCommandLineAreFileArguments) {
  for (const char* option : {"-style", "-platform", "-reverse"}) {
    ProgramRun run;
    // Qt normally takes such options, with the value after them, out of the command line; here the
    // option must arrive in Edit1 as a file name.
    run.Run({QString::fromLatin1(option), QStringLiteral("no-such-platform")});
    EXPECT_EQ(run.Field("Edit1"), QString::fromLatin1(option));
  }
}

// A display that cannot be opened would abort the program as soon as the toolkit starts.
TEST(AutomaticModeTest, ASuccessfulConversionStartsNoWindowSystem) {
  ProgramRun run;
  const QString track = run.CopyTrack("track20090315_74213.trk");
  QProcessEnvironment environment = run.Environment();
  // Qt aborts when it is told to load a platform plugin that does not exist, so a start of the
  // toolkit would show as an abnormal exit in Run.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // This overload sets no log, so the written files tell the result.
  run.Run({QStringLiteral("auto"), track}, environment);
  EXPECT_TRUE(run.ReadFile("track20090315_74213.kml").contains(QStringLiteral("</kml>")));
  EXPECT_TRUE(run.ReadFile("routemill.ini").contains(QStringLiteral("trk=") + track));
}

TEST(AutomaticModeTest, APathWithBlanksArrivesAsOneArgument) {
  ProgramRun run;
  // The folder has to exist before the track is copied into it, since copying makes no folders.
  QDir(run.Path("")).mkdir(QStringLiteral("my trips"));
  const QString track = run.CopyTrack("my trips/track20090315_74213.trk");
  run.Run({QStringLiteral("auto"), track}, false);
  // The date is derived from the file's name although the folder's name contains a blank; the five
  // time digits stay as they are.
  EXPECT_TRUE(run.ReadFile("my trips/track20090315_74213.kml").contains("15.03.2009 74213"));
  EXPECT_TRUE(run.ReadFile("routemill.ini").contains(QStringLiteral("trk=") + track));
}

}  // namespace
