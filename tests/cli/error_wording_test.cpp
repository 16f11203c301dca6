/*
 * Provokes failures of the file layer and checks that one EFileError yields two texts: the English
 * that FileErrorWording builds for the converter, and the German that what() carries. RaisedBy
 * runs an action and hands its error back as a value, so both texts are read from the same error.
 * The first test goes through a table of actions and then tries a locked folder. The second builds
 * errors by hand to check the wording when the path or the reason is empty.
 */
#include "cli/error_wording.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/file_errors.h"
#include "platform/file_io.h"
#include "support/locked_folder.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

// The error an action raised, or nothing when it raised none.
std::optional<EFileError> RaisedBy(const std::function<void()>& action) {
  // Only EFileError is caught; an exception of another type passes through and fails the test in
  // googletest. The copy returned outlives the handler.
  try {
    action();
  } catch (const EFileError& error) {
    return error;
  }
  return std::nullopt;
}

// Real failures of the file layer: the converter's English words with the system's reason (in
// the C locale a test runs in), and the window's German message as it always was.
TEST(FileErrorWording, TheConverterSaysInEnglishWhatTheWindowSaysInGerman) {
  // A null locale only asks for the current one. The expected reasons, such as "No such file or
  // directory", are the C locale's, so under another language the comparisons below would mean
  // nothing.
  ASSERT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C");
  const testing::TempDir folder("routemill-wording-");
  // A plain file, which the last case uses as if it were a folder: making a.trk/sub under it has
  // to fail.
  const std::string track = folder.Path("a.trk");
  testing::WriteFile(track, "");
  std::filesystem::create_directory(folder.Path("trips"));
  std::filesystem::create_directory(folder.Path("locked"));
  const testing::LockedFolder locked(folder.Path("locked"));
  struct Case {
    const char* what;
    std::function<void()> action;
    std::string english, german;
  };
  // The folder "out" is never created, so the write fails on the missing parent and not on the
  // file itself.
  const std::string missing = folder.Path("out/a.kml");
  // The English shows the path as the action gave it, while the German spells a relative name out:
  // 'a.kml' against FullPath("a.kml"). The actions capture by reference and run only in the loop
  // below, while the captured locals still live.
  const Case cases[] = {
      {"a missing folder", [&] { WriteFileAtomically(missing, "kml"); },
       "cannot create '" + missing + "': No such file or directory",
       "Datei \"" + missing +
           "\" kann nicht erstellt werden. Das System kann den angegebenen Pfad nicht finden"},
      {"a folder read as a track", [&] { ReadWholeFile(folder.Path("trips")); },
       "cannot open '" + folder.Path("trips") + "': Is a directory",
       "Datei \"" + folder.Path("trips") + Utf8ToAnsi("\" kann nicht geöffnet werden. ") +
           FileErrorReasonText(TFileErrorReason::kIsDirectory)},
      {"a device as the output", [&] { WriteFileAtomically("/dev/full", "kml"); },
       "cannot create '/dev/full': Invalid argument",
       "Datei \"/dev/full\" kann nicht erstellt werden. Falscher Parameter"},
      {"a full disk", [&] { RaiseCreateError("a.kml", TFileOperation::kWrite, ENOSPC); },
       "cannot write 'a.kml': No space left on device",
       "Datei \"" + FullPath("a.kml") + "\" kann nicht erstellt werden. " +
           FileErrorReasonText(TFileErrorReason::kDiskFull)},
      {"a library's reason",
       [&] {
         // The library's text goes into both messages unchanged. Only the English quotes the name
         // for the shell, so the quote in it's.kmz becomes '\'' there and stays as it is in the
         // German.
         RaiseCreateErrorWithReason("it's.kmz", TFileOperation::kWrite, "Zip archive inconsistent");
       },
       "cannot write 'it'\\''s.kmz': Zip archive inconsistent",
       "Datei \"" + FullPath("it's.kmz") +
           "\" kann nicht erstellt werden. Zip archive inconsistent"},
      {"a folder that cannot be made", [&] { MakeDirectories(track + "/sub"); },
       "cannot make the folder '" + track + "/sub': Not a directory",
       "Datei \"" + track + "/sub\" kann nicht erstellt werden. " +
           FileErrorReasonText(TFileErrorReason::kPathNotFound)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<EFileError> error = RaisedBy(c.action);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(FileErrorWording(*error), c.english);
    EXPECT_EQ(error->what(), c.german);
  }
  // Without access, as root too: the reason is the system's for the code it gave.
  if (!locked.Locked()) GTEST_SKIP() << "no folder can be locked here";
  // The whole table has been checked by now, so a skip above drops only this last case.
  const std::string refused = folder.Path("locked/a.kml");
  const std::optional<EFileError> error = RaisedBy([&] { WriteFileAtomically(refused, "kml"); });
  ASSERT_TRUE(error.has_value());
  // The system may refuse with either code. The English differs between the two, but the German is
  // "Zugriff verweigert" for both, so the code is read first and the expected text is chosen by
  // it.
  const int code = error->Failure().ErrorCode;
  ASSERT_TRUE(code == EACCES || code == EPERM) << code;
  EXPECT_EQ(FileErrorWording(*error),
            "cannot create '" + refused +
                "': " + (code == EACCES ? "Permission denied" : "Operation not permitted"));
  EXPECT_EQ(error->what(),
            "Datei \"" + refused + "\" kann nicht erstellt werden. Zugriff verweigert");
}

// The temporary file without a name, and an error of the program's own that tells nothing more.
TEST(FileErrorWording, ErrorsWithoutAPathOrAReason) {
  // With an empty path the wording says "a temporary file" in place of a name, and the reason
  // comes from ENOSPC.
  const EFCreateError scratch("Tempor\xE4re Datei kann nicht geschrieben werden.",
                              {TFileOperation::kWrite, {}, {}, ENOSPC, {}});
  EXPECT_EQ(FileErrorWording(scratch), "cannot write a temporary file: No space left on device");
  // Built from a text alone, so the wording has nothing to compose and gives that text back.
  EXPECT_EQ(FileErrorWording(EFCreateError("disk full")), "disk full");
}

}  // namespace
}  // namespace routemill
