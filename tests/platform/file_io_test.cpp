#include "platform/file_io.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/file_errors.h"
#include "platform/path_parts.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include "support/locked_folder.h"
#endif

namespace routemill {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

// The system's error code WriteFileAtomically raised, 0 when it wrote the file.
int WriteError(const std::string& path, std::string_view data) {
  try {
    WriteFileAtomically(path, data);
    return 0;
  } catch (const EFCreateError& error) {
    return error.Failure().ErrorCode;
  }
}

// Gives each test a temporary folder of its own. GoogleTest creates a new fixture object per test,
// so files of one test are not seen by the next.
class FileIoTest : public ::testing::Test {
 protected:
  std::string file(const std::string& name) const { return folder_.Path(name); }
  void Write(const std::string& path, const std::string& bytes) const {
    testing::WriteFile(path, bytes);
  }
  // A file that cannot be read gives an empty string here. Where a missing file has to be told
  // from an empty one, use testing::ReadFile and its optional.
  std::string Read(const std::string& path) const {
    return testing::ReadFile(path).value_or(std::string());
  }
  std::vector<std::string> Entries() const { return folder_.Entries(); }

  testing::TempDir folder_{"routemill-io-"};
};

TEST_F(FileIoTest, ReadWholeFileKeepsEveryByte) {
  // The length is given because the zero byte would otherwise end the string after the a.
  const std::string bytes("a\0b\r\n\xFF", 6);
  Write(file("f"), bytes);
  EXPECT_EQ(ReadWholeFile(file("f")), bytes);
  Write(file("empty"), "");
  EXPECT_EQ(ReadWholeFile(file("empty")), "");
}

TEST_F(FileIoTest, ReadWholeFileFailuresNameTheFullPath) {
  fs::create_directory(file("dir"));
  // A missing file, a folder, and a file below a folder that does not exist: each has to fail with
  // its full path in the message.
  std::vector<std::string> paths = {file("none"), file("dir"),
                                    (fs::path(file("none")) / "inner").string()};
#ifndef _WIN32
  ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);  // reading it would wait for a writer
  paths.push_back(file("pipe"));
#endif
  for (const std::string& path : paths) {
    try {
      ReadWholeFile(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const EFOpenError& error) {
      EXPECT_THAT(error.what(), HasSubstr(path));
    }
  }
}

TEST_F(FileIoTest, FileReaderGivesTheFileBlockByBlock) {
  // 18 bytes including a zero. With blocks of 5 the reads give 5, 5, 5 and 3 bytes, and then 0,
  // which ends the loop.
  const std::string bytes("line 1\r\nline 2\0end", 18);
  Write(file("track.trk"), bytes);
  TFileReader reader(file("track.trk"));
  EXPECT_EQ(reader.SizeWhenOpened(), bytes.size());
  std::string read;
  char block[5];
  while (const std::size_t got = reader.Read(block, sizeof block)) {
    // A block may be short only when it reaches the end of the file.
    EXPECT_TRUE(got == sizeof block || read.size() + got == bytes.size());
    read.append(block, got);
  }
  EXPECT_EQ(read, bytes);
  // Opening happens in the constructor, so a missing file or a folder is reported before the first
  // read.
  EXPECT_THROW(TFileReader(file("none.trk")), EFOpenError);
  EXPECT_THROW(TFileReader(folder_.Root().string()), EFOpenError);
}

// The target changes only at Commit; a writer that goes without it leaves the target as it was
// and nothing beside it.
TEST_F(FileIoTest, AFileWrittenInPiecesReplacesTheTargetOnlyAtCommit) {
  Write(file("out.kml"), "old");
  {
    // The inner scope destroys the writer without Commit, which must discard what was written.
    TAtomicFileWriter writer(file("out.kml"));
    writer.Write("new ");
    writer.Write("text");
    EXPECT_EQ(Read(file("out.kml")), "old");
  }
  EXPECT_EQ(Read(file("out.kml")), "old");
  EXPECT_THAT(Entries(), ElementsAre("out.kml"));

  TAtomicFileWriter writer(file("out.kml"));
  writer.Write("new ");
  writer.Write("text");
  writer.Commit();
  EXPECT_EQ(Read(file("out.kml")), "new text");
  EXPECT_THAT(Entries(), ElementsAre("out.kml"));
  // A missing folder is reported by the constructor, before any data has been handed over.
  EXPECT_THROW(TAtomicFileWriter(file("missing/out.kml")), EFCreateError);
}

TEST_F(FileIoTest, WriteFileAtomicallyReplacesAndKeepsPermissions) {
  const std::string target = file("out.kml");
  EXPECT_EQ(WriteError(target, "first"), 0);
  EXPECT_EQ(Read(target), "first");
#ifdef _WIN32
  ASSERT_TRUE(::SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_HIDDEN));
#else
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
#endif
  EXPECT_EQ(WriteError(target, "second, longer"), 0);
  EXPECT_EQ(Read(target), "second, longer");
#ifdef _WIN32
  EXPECT_TRUE(::GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_HIDDEN);
#else
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
#endif
  EXPECT_THAT(Entries(), ElementsAre("out.kml"));
}

TEST_F(FileIoTest, WriteFileAtomicallyFailuresLeaveEverythingAsItWas) {
  Write(file("old"), "old bytes");
  fs::create_directory(file("dir"));
  struct Case {
    std::string target;
    int error;
  };
#ifdef _WIN32
  Write(file("read-only"), "kept");
  ASSERT_TRUE(::SetFileAttributesA(file("read-only").c_str(), FILE_ATTRIBUTE_READONLY));
  const Case cases[] = {
      {file("missing/out"), ERROR_PATH_NOT_FOUND},
      {file("old/out"), ERROR_PATH_NOT_FOUND},
      {file("dir"), ERROR_ACCESS_DENIED},
      {file("read-only"), ERROR_ACCESS_DENIED},
  };
#else
  const Case cases[] = {
      {file("missing/out"), ENOENT},
      {file("old/out"), ENOTDIR},
      {file("dir"), EISDIR},
  };
#endif
  for (const Case& c : cases) EXPECT_EQ(WriteError(c.target, "x"), c.error) << c.target;
  EXPECT_EQ(Read(file("old")), "old bytes");
#ifdef _WIN32
  EXPECT_EQ(Read(file("read-only")), "kept");
  EXPECT_THAT(Entries(), ElementsAre("dir", "old", "read-only"));
#else
  EXPECT_THAT(Entries(), ElementsAre("dir", "old"));
#endif
}

#ifdef _WIN32
// A file another program has open for writing cannot be read; one it only reads can. A target
// another program has open is not replaced.
TEST_F(FileIoTest, FilesOtherProgramsHoldOpen) {
  Write(file("held"), "held bytes");
  const auto hold = [&](DWORD access, DWORD sharing) {
    return ::CreateFileA(file("held").c_str(), access, sharing, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  const HANDLE reader = hold(GENERIC_READ, FILE_SHARE_READ);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadWholeFile(file("held")), "held bytes");
  EXPECT_NE(WriteError(file("held"), "new"), 0);
  ::CloseHandle(reader);

  const HANDLE writer = hold(GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  try {
    ReadWholeFile(file("held"));
    ADD_FAILURE() << "no error";
  } catch (const EFOpenError& error) {
    EXPECT_THAT(error.what(),
                EndsWith(FileErrorReasonText(TFileErrorReason::kSharingViolation)));
  }
  ::CloseHandle(writer);
  EXPECT_EQ(Read(file("held")), "held bytes");
  EXPECT_THAT(Entries(), ElementsAre("held"));
}
#else

TEST_F(FileIoTest, WriteFileAtomicallyReplacesTheFileALinkNamesAndKeepsTheLink) {
  Write(file("real.kml"), "old");
  fs::create_symlink(file("real.kml"), file("link.kml"));
  EXPECT_EQ(WriteError(file("link.kml"), "new"), 0);
  EXPECT_TRUE(fs::is_symlink(file("link.kml")));
  EXPECT_EQ(Read(file("real.kml")), "new");
  EXPECT_THAT(Entries(), ElementsAre("link.kml", "real.kml"));
}


// In a shared folder another user may plant a link to one of the user's files under the name of
// the output: it is not followed. Links of the user and of the folder's owner are.
TEST_F(FileIoTest, WriteFileAtomicallyFollowsOnlyLinksOfTheUserOrTheFolderOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link another owner takes root";
  constexpr uid_t kOther = 54321;
  const uid_t self = ::geteuid();
  struct Case {
    std::string folder;
    uid_t folder_owner;
    uid_t link_owner;
    bool followed;
  };
  const Case cases[] = {
      {"shared", self, kOther, false},
      {"own", self, self, true},
      {"theirs", kOther, kOther, true},
      {"theirs-planted", kOther, self + 1, false},
  };
  const auto EntriesIn = [&](const std::string& folder) {
    return std::distance(fs::directory_iterator(file(folder)), fs::directory_iterator());
  };
  const std::string notes = file("home/notes.txt");
  for (const Case& c : cases) {
    Write(notes, "notes");
    const std::string link = file(c.folder + "/track.kml");
    fs::create_directory(file(c.folder));
    ASSERT_EQ(::chmod(file(c.folder).c_str(), 01777), 0);
    ASSERT_EQ(::chown(file(c.folder).c_str(), c.folder_owner, 0), 0);
    fs::create_symlink(notes, link);
    ASSERT_EQ(::lchown(link.c_str(), c.link_owner, 0), 0);
    EXPECT_EQ(WriteError(link, "kml"), c.followed ? 0 : EACCES) << c.folder;
    EXPECT_EQ(Read(notes), c.followed ? "kml" : "notes") << c.folder;
    EXPECT_TRUE(fs::is_symlink(link)) << c.folder;
    EXPECT_EQ(EntriesIn(c.folder), 1) << c.folder;  // no temporary file left
  }
  // The user's own link to a planted one leads through it: refused too.
  Write(notes, "notes");
  fs::create_symlink(file("shared/track.kml"), file("home/via.kml"));
  EXPECT_EQ(WriteError(file("home/via.kml"), "kml"), EACCES);
  EXPECT_EQ(Read(notes), "notes");
  EXPECT_EQ(EntriesIn("shared"), 1);
  EXPECT_EQ(EntriesIn("home"), 2);
}

// A link to a folder on the way to the output, planted by another user in a shared folder, is
// not followed either: neither the file nor its temporary file is made where the link leads.
// The user's own links on the way, and the folder owner's, are.
TEST_F(FileIoTest, TheLinkRuleHoldsForEveryLinkOnTheWay) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link another owner takes root";
  constexpr uid_t kOther = 54321;
  const uid_t self = ::geteuid();
  struct Case {
    std::string name;
    uid_t link_owner;
    bool followed;
  };
  const Case cases[] = {
      {"planted", kOther, false},
      {"own", self, true},
  };
  fs::create_directory(file("shared"));
  ASSERT_EQ(::chmod(file("shared").c_str(), 01777), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string victim = file("victim-" + c.name);
    fs::create_directory(victim);
    Write(victim + "/t.kml", "victim's");
    const std::string link = file("shared/" + c.name);
    fs::create_symlink(victim, link);
    ASSERT_EQ(::lchown(link.c_str(), c.link_owner, 0), 0);
    for (const std::string& way : {link + "/t.kml", file("shared//./" + c.name + "/./t.kml")}) {
      EXPECT_EQ(WriteError(way, "kml"), c.followed ? 0 : EACCES) << way;
      bool created = true;
      try {
        TAtomicFileWriter writer(way);
        writer.Write("kml");
        writer.Commit();
      } catch (const EFCreateError& error) {
        created = false;
        EXPECT_THAT(error.what(), HasSubstr(SystemErrorText(EACCES)));
      }
      EXPECT_EQ(created, c.followed) << way;
    }
    EXPECT_EQ(Read(victim + "/t.kml"), c.followed ? "kml" : "victim's");
    EXPECT_EQ(std::distance(fs::directory_iterator(victim), fs::directory_iterator()), 1);
  }
}

#endif

TEST_F(FileIoTest, WriteFileAtomicallyTakesTheLongestFileName) {
  const std::string name(255, 'x');
  EXPECT_EQ(WriteError(file(name), "long"), 0);
  EXPECT_EQ(Read(file(name)), "long");
  EXPECT_THAT(Entries(), ElementsAre(name));
}

#ifndef _WIN32
TEST_F(FileIoTest, WriteFileAtomicallyNeverReplacesADeviceOrPipe) {
  ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
  EXPECT_EQ(WriteError(file("pipe"), "x"), EINVAL);
  EXPECT_EQ(fs::status(file("pipe")).type(), fs::file_type::fifo);
  EXPECT_THAT(Entries(), ElementsAre("pipe"));
}

// The folder's entries at the moment the written file is about to get its name.
std::vector<std::string> g_entries_before_naming;
// The hook below is a lambda without captures, so it finds the folder of the running test through
// this pointer. It has to be set before the hook is installed.
const testing::TempDir* g_watched_folder = nullptr;

// Written without a name where the file system allows it, else under a temporary name: either way
// the target gets the bytes and keeps its permission bits, and nothing else is left.
TEST_F(FileIoTest, WriteFileAtomicallyWritesUnnamedWhereItCan) {
  struct Case {
    bool unnamed_files;
    std::size_t entries_before_naming;  // the target and maybe the temporary name
  };
  const Case cases[] = {{true, 1}, {false, 2}};
  g_watched_folder = &folder_;
  for (const Case& c : cases) {
    Write(file("out.kml"), "old");
    ASSERT_EQ(::chmod(file("out.kml").c_str(), 0640), 0);
    g_file_write_seams = {c.unnamed_files,
                          [] { g_entries_before_naming = g_watched_folder->Entries(); }};
    EXPECT_EQ(WriteError(file("out.kml"), "new"), 0);
    g_file_write_seams = {};
    EXPECT_EQ(g_entries_before_naming.size(), c.entries_before_naming) << c.unnamed_files;
    EXPECT_EQ(Read(file("out.kml")), "new");
    struct stat info {};
    ASSERT_EQ(::stat(file("out.kml").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_THAT(Entries(), ElementsAre("out.kml"));
  }
}

// A save killed before its file has a name leaves the target as it was and nothing beside it.
TEST_F(FileIoTest, AKilledSaveLeavesNothing) {
  Write(file("out.kml"), "old");
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Installed in the child only, so the parent's seams stay as they are. The hook ends the
    // process with code 0 just before the file gets its name; code 1 would mean that the write
    // returned without reaching it. _exit runs no destructors, so the child does not delete the
    // folder the parent still checks.
    g_file_write_seams.before_naming = [] { ::_exit(0); };
    WriteFileAtomically(file("out.kml"), "new");
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Read(file("out.kml")), "old");
  EXPECT_THAT(Entries(), ElementsAre("out.kml"));
}

// In a folder without write access no file can be created: a file there the user may write is
// written in place, a read-only one stays as it was.
TEST_F(FileIoTest, WriteFileAtomicallyIntoAFolderWithoutWriteAccess) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  Write(file("old"), "old bytes");
  Write(file("read-only"), "kept");
  ASSERT_EQ(::chmod(file("read-only").c_str(), 0444), 0);
  ASSERT_EQ(::chmod(folder_.Root().c_str(), 0555), 0);
  EXPECT_EQ(WriteError(file("old"), "x"), 0);
  EXPECT_EQ(WriteError(file("read-only"), "x"), EACCES);
  EXPECT_EQ(WriteError(file("new"), "x"), EACCES);
  ::chmod(folder_.Root().c_str(), 0755);
  EXPECT_EQ(Read(file("old")), "x");
  EXPECT_EQ(Read(file("read-only")), "kept");
  EXPECT_THAT(Entries(), ElementsAre("old", "read-only"));
}

// The same through a folder in which no file can be created for any user.
TEST_F(FileIoTest, WriteFileAtomicallyWritesInPlaceWhereNoFileCanBeCreated) {
  Write(file("locked/out.kml"), "old, longer bytes");
  ASSERT_EQ(::chmod(file("locked/out.kml").c_str(), 0640), 0);
  if (!testing::SetImmutable(file("locked"), true)) GTEST_SKIP() << "no immutable folders here";
  struct Case {
    std::string name;
    int error;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {"out.kml", 0, "new"},
      {"new.kml", EPERM, std::nullopt},
  };
  std::vector<std::pair<int, std::optional<std::string>>> results;
  for (const Case& c : cases) {
    const std::string path = file("locked/" + c.name);
    const int error = WriteError(path, "new");
    results.emplace_back(error, testing::ReadFile(path));
  }
  ASSERT_TRUE(testing::SetImmutable(file("locked"), false));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(results[i].first, cases[i].error) << cases[i].name;
    EXPECT_EQ(results[i].second, cases[i].bytes) << cases[i].name;
  }
  struct stat info {};
  ASSERT_EQ(::stat(file("locked/out.kml").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(std::distance(fs::directory_iterator(file("locked")), fs::directory_iterator()), 1);
}

#endif

TEST_F(FileIoTest, FullPathPrefixesTheCurrentFolder) {
#ifdef _WIN32
  EXPECT_EQ(FullPath("D:\\abs\\x.kml"), "D:\\abs\\x.kml");
#else
  EXPECT_EQ(FullPath("/abs/x.kml"), "/abs/x.kml");
#endif
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  const auto previous = fs::current_path();
  fs::current_path(folder_.Root());
  EXPECT_EQ(FullPath("x.kml"), file("x.kml"));
  fs::current_path(previous);
}

TEST_F(FileIoTest, FullPathTakesOutDotPartsWithoutResolvingLinks) {
#ifdef _WIN32
  EXPECT_EQ(FullPath("D:\\a\\..\\b\\.\\c"), "D:\\b\\c");
#else
  struct Case {
    const char* path;
    const char* full;
  };
  // Repeated and trailing separators are dropped, and ".." at the root stays at the root, so
  // "/../a" gives "/a".
  const Case cases[] = {
      {"/a/../b/./c", "/b/c"}, {"//a///b/", "/a/b"}, {"/../a", "/a"}, {"/a/b/..", "/a"},
      {"/", "/"},
  };
  for (const Case& c : cases) EXPECT_EQ(FullPath(c.path), c.full) << c.path;
  // A link to a folder elsewhere is not followed: its ".." is taken as a word.
  fs::create_directories(file("elsewhere/deep"));
  fs::create_directory_symlink(file("elsewhere/deep"), file("link"));
  // Following the link first would lead to elsewhere/x. Taking the parts as words, ".." just
  // cancels "link".
  EXPECT_EQ(FullPath(file("link/../x")), file("x"));
#endif
  const auto previous = fs::current_path();
  fs::current_path(folder_.Root());
  EXPECT_EQ(FullPath("sub/../x.kml"), file("x.kml"));
  fs::current_path(previous);
}

// A folder on the way that is missing, or is a file, is named as the path that cannot be found.
TEST_F(FileIoTest, CreateErrorForAMissingFolderNamesThePath) {
  Write(file("old"), "old bytes");
  struct Case {
    std::string target;
    std::string named;
  };
  const Case cases[] = {
      {file("missing/out"), file("missing/out")},
      {file("missing/../missing/./out"), file("missing/out")},
      {file("old/out"), file("old/out")},
  };
  for (const Case& c : cases) {
    try {
      WriteFileAtomically(c.target, "x");
      ADD_FAILURE() << "no error for " << c.target;
    } catch (const EFCreateError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Datei \"" + c.named + "\" kann nicht erstellt werden. " +
                    FileErrorReasonText(TFileErrorReason::kPathNotFound));
      EXPECT_EQ(e.Failure().Operation, TFileOperation::kCreate) << c.target;
      EXPECT_EQ(e.Failure().Path, c.target);
      EXPECT_EQ(e.Failure().FullPath, c.named);
    }
  }
  EXPECT_THAT(Entries(), ElementsAre("old"));
}

TEST_F(FileIoTest, SystemErrorTextHasNoFinalFullStop) {
#ifdef _WIN32
  // Codes with a text of the table, and two the system describes.
  const int codes[] = {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_DISK_FULL,
                       ERROR_INVALID_PARAMETER, ERROR_TOO_MANY_OPEN_FILES, ERROR_NOT_READY};
#else
  const int codes[] = {ENOENT, EACCES, ENOSPC, EINVAL, ELOOP, EMFILE};
#endif
  EXPECT_EQ(SystemErrorText(codes[0]), "Das System kann die angegebene Datei nicht finden");
  for (const int code : codes) {
    const std::string text = SystemErrorText(code);
    // Ends the test on an empty text, because back() on an empty string is undefined.
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '.');
    EXPECT_NE(text.back(), ' ');
  }
}

TEST_F(FileIoTest, RegularFileExistsAndIsSameFile) {
  Write(file("a"), "a");
  Write(file("b"), "a");
  fs::create_directory(file("dir"));
  // A second name for the same file: IsSameFile must compare the files, not their paths.
  fs::create_hard_link(file("a"), file("hard"));
  EXPECT_TRUE(RegularFileExists(file("a")));
  EXPECT_FALSE(RegularFileExists(file("dir")));
#ifndef _WIN32
  fs::create_symlink(file("a"), file("link"));
  EXPECT_TRUE(RegularFileExists(file("link")));
  EXPECT_TRUE(IsSameFile(file("a"), file("link")));
  // The device exists and can be opened, but it is not a regular file.
  EXPECT_FALSE(RegularFileExists("/dev/zero"));
#endif
  EXPECT_FALSE(RegularFileExists(file("none")));
  EXPECT_FALSE(RegularFileExists(""));

  EXPECT_TRUE(IsSameFile(file("a"), file("a")));
  EXPECT_TRUE(IsSameFile(file("hard"), file("a")));
  EXPECT_TRUE(IsSameFile(file("dir/../a"), file("a")));
  EXPECT_FALSE(IsSameFile(file("a"), file("b")));  // equal content is not the same file
  EXPECT_FALSE(IsSameFile(file("a"), file("none")));
}

// The test of the file layer that a program asks before it puts its settings into a folder.
TEST_F(FileIoTest, FolderTakesNewFilesOnlyWhereOneCanBeCreated) {
  fs::create_directory(file("open"));
  fs::create_directory(file("locked"));
  Write(file("a file"), "x");
  struct Case {
    std::string path;
    bool takes_files;
  };
  std::vector<Case> cases = {
      {file("open"), true},
      {file("open") + kPathSeparators.front(), true},
      {file("a file"), false},
      {file("missing"), false},
  };
#ifndef _WIN32
  const testing::LockedFolder locked(file("locked"));
  // Counts only where the lock took effect; otherwise the case is left out. The object lives to
  // the end of the test, so the folder stays locked during the loop.
  if (locked.Locked()) cases.push_back({file("locked"), false});
#endif
  for (const Case& c : cases) EXPECT_EQ(FolderTakesNewFiles(c.path), c.takes_files) << c.path;
  EXPECT_THAT(Entries(), ElementsAre("a file", "locked", "open"));  // nothing left behind
}

TEST_F(FileIoTest, MakeDirectoriesMakesEveryMissingFolderOnTheWay) {
  EXPECT_NO_THROW(MakeDirectories(file("a/b/c")));
  EXPECT_TRUE(fs::is_directory(file("a/b/c")));
  EXPECT_NO_THROW(MakeDirectories(file("a/b")));  // already there
  Write(file("a/f"), "x");
  try {
    MakeDirectories(file("a/f/g"));
    ADD_FAILURE() << "a folder made below a file";
  } catch (const EFCreateError& error) {
    EXPECT_EQ(error.Failure().Operation, TFileOperation::kMakeFolder);
    EXPECT_EQ(error.Failure().Path, file("a/f/g"));
    EXPECT_NE(error.Failure().ErrorCode, 0);
  }
  EXPECT_EQ(Read(file("a/f")), "x");
}

}  // namespace
}  // namespace routemill
