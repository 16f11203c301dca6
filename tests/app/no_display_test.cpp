// The window program on a machine without a display: it refuses to show the window in one line
// before the window system is started, while an automatic conversion runs as anywhere else.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <initializer_list>

namespace {

// Starts a copy of the window program as a child process whose environment names no display, and
// checks how it ends, what it prints on stderr and whether a KML file appears beside the track.
// Each row of the table gives the arguments and the expected outcome, and one test body serves
// them all. The program, its Qt module and the track are copied into a temporary folder first, so
// a run writes beside the copy and not beside the fixture.
constexpr char kTrack[] = "track20080703_173036";

struct NoDisplayCase {
  // Becomes the last part of the test's name through the function at the end of the table, so it
  // must be unique and hold only characters that GoogleTest allows in names.
  const char* name;
  QStringList arguments;  // "TRACK" stands for a copy of the track
  int exit_code;
  bool refused;  // the one-line refusal on stderr, nothing converted
};

class NoDisplayTest : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, RefusesOnlyTheWindow) {
  const NoDisplayCase& row = GetParam();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString track = folder.filePath(QString::fromLatin1(kTrack));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ROUTEMILL_EXECUTABLE), folder.filePath("routemill")));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ROUTEMILL_QT_FACE), folder.filePath("routemill-qt.so")));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ROUTEMILL_FIXTURES_DIR "/") + QString::fromLatin1(kTrack) +
                              QStringLiteral(".trk"),
                          track + QStringLiteral(".trk")));
  QStringList arguments = row.arguments;
  // The placeholder can be filled in only here, as the folder's path is not known when the table
  // is built.
  arguments.replaceInStrings(QStringLiteral("TRACK"), track + QStringLiteral(".trk"));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The child would otherwise inherit the display of the machine that runs the tests, and the
  // refusal would not be reached.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ROUTEMILL_TEST_LOG",
                           "ROUTEMILL_TEST_EXIT"})
    environment.remove(QString::fromLatin1(name));
  // Settings and data are looked for inside the folder, so those of the user running the tests
  // have no influence.
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath("config"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath("data"));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(folder.path());
  process.start(folder.filePath("routemill"), arguments);
  // A read from standard input then meets its end at once instead of waiting for text.
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(60000)) << "the program did not end";
  // The exit code has a meaning only after a normal exit, so a crash must be ruled out first.
  ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), row.exit_code);

  const QString errors = QString::fromUtf8(process.readAllStandardError());
  if (row.refused) {
    // One newline in total, and that one at the very end, together mean exactly one line.
    EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << errors.toStdString();
    EXPECT_TRUE(errors.endsWith(QLatin1Char('\n'))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("no display"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("'routemill auto TRACK'"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("'routemill-convert'"))) << errors.toStdString();
  } else {
    EXPECT_EQ(errors, QString());
  }
  // Works both ways: a refused run must leave no KML file, the automatic conversion must leave
  // one.
  EXPECT_EQ(QFile::exists(track + QStringLiteral(".kml")), !row.refused);
}

INSTANTIATE_TEST_SUITE_P(
    , NoDisplayTest,
    testing::Values(NoDisplayCase{"Window", {}, 1, true},
                    NoDisplayCase{"WindowWithTrack", {"TRACK"}, 1, true},
                    NoDisplayCase{"AutoConversion", {"auto", "TRACK"}, 0, false}),
    [](const testing::TestParamInfo<NoDisplayCase>& row) { return row.param.name; });

}  // namespace
