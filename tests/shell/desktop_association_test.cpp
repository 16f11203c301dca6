/*
 * Checks the link between track files and the program on a Linux desktop: which files and list
 * entries registering creates, that removal takes them back, and what happens when the store or
 * the data folder cannot be written. The tests work in the folders of a home sandbox and register
 * through a helper that answers the program's question in advance. The results are read as exact
 * bytes and, where the tools are installed, also judged by the desktop's own programs, which
 * OutputOf starts. Tests that need a missing tool skip themselves or leave out that part.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/registry.h"
#include "shell/association.h"
#include "shell/desktop_entry.h"
#include "shell/run_program.h"
#include "support/home_sandbox.h"

// POSIX leaves this declaration to the program. Handing it to the spawn call gives the child the
// environment as it stands at that moment, with variables that a test has set.
extern char** environ;

namespace routemill {
namespace {

// The standard output of a program, or nothing when it cannot be started.
std::optional<std::string> OutputOf(const std::vector<std::string>& argv) {
  // Nothing is also returned when the program ends with a code other than 0 or by a signal, so an
  // empty string means success without output. Line breaks at the end are removed, as a shell does
  // in a command substitution.
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These actions run in the child: its standard output becomes the writing end of the pipe, and
  // it closes the reading end, which it has no use for.
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::vector<char*> args;
  // The spawn interface wants pointers to non-const characters but does not change the strings.
  // They belong to argv, which outlives the call, and the null pointer after them marks the end of
  // the list.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  // The error comes back as the return value, not in errno, and the name is looked up in PATH.
  const int error = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
  // The parent has closed its own writing end by now. Were it still open, the read below would
  // never see the end of the output and would wait forever.
  std::string output;
  char buffer[4096];
  for (ssize_t got; error == 0 && (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<std::size_t>(got));
  ::close(pipe_ends[0]);
  if (error != 0) return std::nullopt;
  // The child is waited for only after its output has been read. In the other order, a child that
  // writes more than the pipe holds would block, and both sides would wait for each other.
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

// Asks the shell whether it finds the program. The name becomes part of the shell's command text,
// so it has to be a plain word.
bool Installed(const char* program) {
  return RunProgram({"sh", "-c", std::string("command -v ") + program + " >/dev/null"}) == 0;
}

class DesktopAssociationTest : public HomeSandbox {
 protected:
  // Registers with a ready answer to the question that is otherwise put to the user. kIdYes leads
  // to the launcher with the word auto, kIdNo to the one that only opens the file.
  void Register(int answer, const std::string& exe) {
    RegisterTrackAssociation(exe, [&](const std::string&, const std::string&) { return answer; });
  }

  // The type definition, the launcher and the icons, which must all exist after registering and be
  // gone after removal. Files that the desktop's update tools build, such as mime/globs2, are not
  // among them, because they appear only where those tools are installed.
  std::vector<std::string> InstalledFiles() const {
    return {DataPath("mime/packages/routemill-trk.xml"),
            DataPath("applications/routemill-trk.desktop"),
            DataPath("icons/hicolor/16x16/mimetypes/routemill-trk-file.png"),
            DataPath("icons/hicolor/32x32/mimetypes/routemill-trk-file.png"),
            DataPath("icons/hicolor/16x16/apps/routemill-trk.png"),
            DataPath("icons/hicolor/32x32/apps/routemill-trk.png")};
  }
};

TEST_F(DesktopAssociationTest, TheDesktopFilesComeAndGoWithTheAssociation) {
  // The list has CRLF line ends, a foreign section and an earlier default for the same type.
  // Registering has to put its own entry in front of other.desktop on that line, and removal has
  // to bring back these exact bytes.
  const std::string other_lists =
      "[Added Associations]\r\ntext/plain=gedit.desktop;\r\n\r\n"
      "[Default "
      "Applications]\r\napplication/x-trk=other.desktop;\r\ntext/html=firefox.desktop;\r\n";
  WriteFile(ConfigPath("mimeapps.list"), other_lists);

  Register(kIdYes, "/opt/Route Mill/routemill");
  for (const std::string& path : InstalledFiles())
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(ReadFile(DataPath("applications/routemill-trk.desktop")),
            "[Desktop Entry]\nType=Application\nName=Routemill\nComment=Routemills\n"
            "Exec=\"/opt/Route Mill/routemill\" auto %f\nIcon=routemill-trk\n"
            "MimeType=application/x-trk;\nNoDisplay=true\nTerminal=false\n");
  EXPECT_EQ(ReadFile(DataPath("icons/hicolor/16x16/mimetypes/routemill-trk-file.png")),
            ReadFile(ROUTEMILL_ICONS_DIR "/trk-16.png"));
  EXPECT_EQ(ReadFile(DataPath("icons/hicolor/32x32/apps/routemill-trk.png")),
            ReadFile(ROUTEMILL_ICONS_DIR "/mainicon-32.png"));
  EXPECT_EQ(ReadFile(ConfigPath("mimeapps.list")),
            "[Added Associations]\r\ntext/plain=gedit.desktop;\r\n\r\n"
            "[Default Applications]\r\n"
            "application/x-trk=routemill-trk.desktop;other.desktop;\r\n"
            "text/html=firefox.desktop;\r\n");
  // The tool's result is looked at, not just the source file: globs2 and icons are built from the
  // installed type definition, so this also shows that the definition was understood.
  if (Installed("update-mime-database")) {
    EXPECT_NE(ReadFile(DataPath("mime/globs2")).find("application/x-trk:*.trk"), std::string::npos);
    EXPECT_NE(ReadFile(DataPath("mime/icons")).find("application/x-trk:routemill-trk-file"),
              std::string::npos);
  }
  if (Installed("update-desktop-database")) {
    EXPECT_NE(ReadFile(DataPath("applications/mimeinfo.cache"))
                  .find("application/x-trk=routemill-trk.desktop;"),
              std::string::npos);
  }

  RemoveTrackAssociation();
  for (const std::string& path : InstalledFiles())
    EXPECT_FALSE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(ReadFile(ConfigPath("mimeapps.list")), other_lists);
  // Deleting the type definition is not enough. The database has to be rebuilt after it, or the
  // type would still be listed here.
  if (Installed("update-mime-database")) {
    EXPECT_EQ(ReadFile(DataPath("mime/globs2")).find("application/x-trk"), std::string::npos);
  }
}

// Files of the same names of other programs' stay as they are; a link in the place of a file of
// this program's own is replaced, never written through.
TEST_F(DesktopAssociationTest, LeavesWhatItDidNotMakeAlone) {
  // This icon has the general name for the type, which another program may have installed. The
  // program's own icons have other names, so neither registering nor removal may touch it.
  const std::string generic_icon = DataPath("icons/hicolor/16x16/mimetypes/application-x-trk.png");
  WriteFile(generic_icon, "another program's icon");
  const std::string bashrc = root_ + "/.bashrc";
  WriteFile(bashrc, "export PATH\n");
  const std::vector<std::string> linked = {DataPath("applications/routemill-trk.desktop"),
                                           DataPath("mime/packages/routemill-trk.xml"),
                                           DataPath("icons/hicolor/32x32/apps/routemill-trk.png")};
  // Each link stands where registering writes a file. Opening such a path for writing would follow
  // the link and overwrite .bashrc, so the link itself has to be replaced.
  for (const std::string& path : linked) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::create_symlink(bashrc, path);
  }

  Register(kIdNo, "/opt/routemill");
  EXPECT_EQ(ReadFile(bashrc), "export PATH\n");
  for (const std::string& path : linked)
    EXPECT_FALSE(std::filesystem::is_symlink(path)) << path;
  EXPECT_NE(ReadFile(linked[0]).find("Exec="), std::string::npos);
  EXPECT_EQ(ReadFile(generic_icon), "another program's icon");

  RemoveTrackAssociation();
  EXPECT_EQ(ReadFile(generic_icon), "another program's icon");
  EXPECT_EQ(ReadFile(bashrc), "export PATH\n");
}

// Runs check in a child process as a user whom the modes of files bind (root is made "nobody");
// its exit code.
int AsOrdinaryUser(const std::function<int()>& check) {
  // The check runs in a copy of the process, so its only way to report is the returned number,
  // which has to fit an exit code. A failed EXPECT in there would not reach the parent. The result
  // is -1 when the child cannot be started or does not end normally.
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    // The group is changed first, because after setuid the process no longer has the right to do
    // so. Code 100 reports that the change failed, apart from the small codes of the check. _exit
    // skips the exit handlers and buffered output copied from the parent.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    ::_exit(check());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A key of a store that cannot be written cannot be opened with full access: the detection reads
// no type name, removal deletes nothing, not even the desktop's files, and registering ends at
// its first step without a message.
TEST_F(DesktopAssociationTest, AStoreThatCannotBeWrittenChangesNothing) {
  Register(kIdYes, "/opt/routemill");
  namespace fs = std::filesystem;
  // Everybody may still read and enter, so the child can look at the store under its other user
  // and fails only where it wants to write.
  const fs::perms read_only = fs::perms::owner_read | fs::perms::owner_exec |
                              fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(root_, read_only);
  fs::permissions(ConfigPath(""), read_only);
  fs::permissions(ConfigPath("routemill"), read_only);
  fs::permissions(StorePath(), fs::perms::owner_read | fs::perms::group_read |
                                   fs::perms::others_read);
  // The desktop's files are opened to everybody on purpose. If removal went on to delete them it
  // would succeed, and the checks below would notice; with closed modes they would survive for the
  // wrong reason.
  for (const auto& entry : fs::recursive_directory_iterator(DataPath(""))) {
    fs::permissions(entry.path(), fs::perms::all);
  }
  fs::permissions(DataPath(""), fs::perms::all);
  const std::string store = StoreText();
  const std::string launcher = ReadFile(DataPath("applications/routemill-trk.desktop"));

  EXPECT_EQ(AsOrdinaryUser([] {
              // Each kind of failure has its own bit: 1 when the association is reported as in
              // place, 2 when something throws. The exit code 3 would mean both.
              int wrong = 0;
              try {
                if (TrackAssociationInPlace()) wrong |= 1;
                RemoveTrackAssociation();
                RegisterTrackAssociation("/opt/other", [](const std::string&, const std::string&) {
                  return kIdNo;
                });
              } catch (...) {
                wrong |= 2;
              }
              return wrong;
            }),
            0);
  EXPECT_EQ(StoreText(), store);
  for (const std::string& path : InstalledFiles())
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(ReadFile(DataPath("applications/routemill-trk.desktop")), launcher);
}

// Desktop files that cannot be installed undo the record, and their error is shown.
TEST_F(DesktopAssociationTest, ARecordWithoutItsDesktopFilesIsUndone) {
  // A plain file named data stands where a folder of that name would have to be made, so the
  // desktop files cannot be installed, whoever runs the test.
  WriteFile(root_ + "/data", "no folder");
  EXPECT_THROW(Register(kIdYes, "/opt/routemill"), EFCreateError);
  EXPECT_FALSE(TrackAssociationInPlace());
  // The key is looked up directly as well, because a half-removed record could already count as
  // not in place.
  RegistryKeys registry;
  EXPECT_FALSE(registry.KeyExists("TrackingFile"));
}

TEST_F(DesktopAssociationTest, ThePlainFormOpensTheFileOnly) {
  Register(kIdNo, "/opt/routemill");
  // The line breaks on both sides pin the whole line, so a leftover auto or another argument would
  // not match.
  EXPECT_NE(ReadFile(DataPath("applications/routemill-trk.desktop"))
                .find("\nExec=\"/opt/routemill\" %f\n"),
            std::string::npos);
}

// The launcher that registering writes is a valid desktop entry, whatever the program's path
// and the form of the association: desktop-file-validate says nothing of it.
TEST_F(DesktopAssociationTest, TheLauncherPassesTheDesktopFileValidator) {
  if (!Installed("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate is not installed";
  struct Case {
    int answer;
    const char* exe;
  };
  // The second path holds a blank, a dollar sign, a percent sign and a backslash, which all need
  // special treatment in an Exec line.
  const Case cases[] = {{kIdYes, "/opt/routemill"}, {kIdNo, "/opt/route mill/$HOME/100%/x\\y"}};
  for (const Case& c : cases) {
    Register(c.answer, c.exe);
    // The validator has to end with code 0 as well as stay silent, since OutputOf gives nothing,
    // not an empty string, for any other code.
    EXPECT_EQ(OutputOf({"desktop-file-validate", DataPath("applications/routemill-trk.desktop")}),
              "")
        << c.exe;
  }
}

// xdg-mime 1.1.3 does not quote the XDG folders it searches, so these hold no blank.
class XdgMimeTest : public DesktopAssociationTest {
 protected:
  std::string FolderNamePrefix() const override { return "routemill-xdg-"; }
};

TEST_F(XdgMimeTest, FindsTheTypeAndItsApplication) {
  if (!Installed("xdg-mime")) GTEST_SKIP() << "xdg-mime is not installed";
  Register(kIdNo, "/opt/routemill");
  // The ending is in capitals while the registered pattern is *.trk, so the type has to be found
  // regardless of case.
  const std::string track = root_ + "/Trip 2009.TRK";
  WriteFile(track, "$GPRMC,1\r\n");
  EXPECT_EQ(OutputOf({"xdg-mime", "query", "default", kTrackMimeType}), kDesktopId);
  EXPECT_EQ(OutputOf({"xdg-mime", "query", "filetype", track}), kTrackMimeType);
}

// Two layers of escaping lie on top of each other. Inside the quotes a backslash goes before a
// quote, backtick, dollar sign or backslash; then the entry file's own rule doubles every
// backslash. So $HOME is written with two backslashes before it, and one backslash in the path
// becomes four. A percent sign is doubled, since a single one starts a field code such as %f, and
// a tab becomes \t.
TEST(DesktopExecTest, QuotesTheProgramPathAsOneArgument) {
  struct Case {
    const char* path;
    const char* exec;  // as the entry file holds it
  };
  const Case cases[] = {
      {"/opt/routemill", "\"/opt/routemill\" auto %f"},
      {"/a b/$HOME/`id`/x", "\"/a b/\\\\$HOME/\\\\`id\\\\`/x\" auto %f"},
      {"/q\"/100%/%f", "\"/q\\\\\"/100%%/%%f\" auto %f"},
      {"/back\\slash\t", "\"/back\\\\\\\\slash\\t\" auto %f"},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopExecValue(c.path, true), c.exec) << c.path;
}

// Runs the launcher as the desktop would and looks at the arguments the program receives.
TEST_F(DesktopAssociationTest, TheLauncherPassesAnyProgramPathUnchanged) {
  if (!Installed("gio")) GTEST_SKIP() << "gio is not installed";
  // Not "%": GLib looks for the program before it undoes "%%", and then refuses the launcher.
  const std::string folder = root_ + "/odd \"dir\" $HOME `true` \\x; rm -rf";
  const std::string exe = folder + "/route mill";
  // The program is a script that writes its own path and its arguments, one per line. It writes to
  // a second name and renames the file when it is complete, so the wait below cannot find a
  // half-written one.
  WriteFile(exe,
            "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$ROUTEMILL_ARGV\".part\n"
            "mv \"$ROUTEMILL_ARGV\".part \"$ROUTEMILL_ARGV\"\n");
  std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
  const std::string argv_file = root_ + "/argv.txt";
  ::setenv("ROUTEMILL_ARGV", argv_file.c_str(), 1);
  Register(kIdYes, exe);
  const std::string track = root_ + "/my trip.trk";
  WriteFile(track, "");

  // A launcher that gio refuses ends the test here, before the wait for a file that would never
  // come.
  ASSERT_TRUE(OutputOf({"gio", "launch", DataPath("applications/routemill-trk.desktop"), track}));
  // gio does not wait for the program it starts.
  for (int i = 0; i < 200 && !std::filesystem::exists(argv_file); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ::unsetenv("ROUTEMILL_ARGV");
  // The wait above lasts at most 200 times 50 ms, ten seconds. The first line proves that the odd
  // path arrived whole, and the next two that auto and the track with its blank are one argument
  // each.
  EXPECT_EQ(ReadFile(argv_file), exe + "\nauto\n" + track + "\n");
}

}  // namespace
}  // namespace routemill
