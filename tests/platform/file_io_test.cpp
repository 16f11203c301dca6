#include "platform/file_io.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
 protected:
  std::string file(const std::string& name) const { return folder_.Path(name); }
  void Write(const std::string& path, const std::string& bytes) const {
    testing::WriteFile(path, bytes);
  }
  std::string Read(const std::string& path) const {
    return testing::ReadFile(path).value_or(std::string());
  }
  std::vector<std::string> Entries() const { return folder_.Entries(); }

  testing::TempDir folder_{"routemill-io-"};
};

TEST_F(FileIoTest, ReadWholeFileKeepsEveryByte) {
  const std::string bytes("a\0b\r\n\xFF", 6);
  Write(file("f"), bytes);
  EXPECT_EQ(ReadWholeFile(file("f")), bytes);
  Write(file("empty"), "");
  EXPECT_EQ(ReadWholeFile(file("empty")), "");
}

TEST_F(FileIoTest, ReadWholeFileFailuresNameTheFullPath) {
  fs::create_directory(file("dir"));
  ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);  // reading it would wait for a writer
  for (const std::string& path : {file("none"), file("dir"), file("none/inner"), file("pipe")}) {
    try {
      ReadWholeFile(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const EFOpenError& error) {
      EXPECT_THAT(error.what(), HasSubstr(path));
    }
  }
}

TEST_F(FileIoTest, WriteFileAtomicallyReplacesAndKeepsPermissions) {
  const std::string target = file("out.kml");
  EXPECT_EQ(WriteFileAtomically(target, "first"), 0);
  EXPECT_EQ(Read(target), "first");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  EXPECT_EQ(WriteFileAtomically(target, "second, longer"), 0);
  EXPECT_EQ(Read(target), "second, longer");
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_THAT(Entries(), ElementsAre("out.kml"));
}

TEST_F(FileIoTest, WriteFileAtomicallyFailuresLeaveEverythingAsItWas) {
  Write(file("old"), "old bytes");
  fs::create_directory(file("dir"));
  EXPECT_EQ(WriteFileAtomically(file("missing/out"), "x"), ENOENT);
  EXPECT_EQ(WriteFileAtomically(file("old/out"), "x"), ENOTDIR);
  EXPECT_EQ(WriteFileAtomically(file("dir"), "x"), EISDIR);
  EXPECT_EQ(Read(file("old")), "old bytes");
  EXPECT_THAT(Entries(), ElementsAre("dir", "old"));
}

TEST_F(FileIoTest, WriteFileAtomicallyReplacesTheFileALinkNamesAndKeepsTheLink) {
  Write(file("real.kml"), "old");
  fs::create_symlink(file("real.kml"), file("link.kml"));
  EXPECT_EQ(WriteFileAtomically(file("link.kml"), "new"), 0);
  EXPECT_TRUE(fs::is_symlink(file("link.kml")));
  EXPECT_EQ(Read(file("real.kml")), "new");
  EXPECT_THAT(Entries(), ElementsAre("link.kml", "real.kml"));
}

TEST_F(FileIoTest, WriteFileAtomicallyTakesTheLongestFileName) {
  const std::string name(255, 'x');
  EXPECT_EQ(WriteFileAtomically(file(name), "long"), 0);
  EXPECT_EQ(Read(file(name)), "long");
  EXPECT_THAT(Entries(), ElementsAre(name));
}

TEST_F(FileIoTest, WriteFileAtomicallyNeverReplacesADeviceOrPipe) {
  ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
  EXPECT_EQ(WriteFileAtomically(file("pipe"), "x"), EINVAL);
  EXPECT_EQ(fs::status(file("pipe")).type(), fs::file_type::fifo);
  EXPECT_THAT(Entries(), ElementsAre("pipe"));
}

TEST_F(FileIoTest, WriteFileAtomicallyIntoAFolderWithoutWriteAccess) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  Write(file("old"), "old bytes");
  ASSERT_EQ(::chmod(folder_.Root().c_str(), 0555), 0);
  EXPECT_EQ(WriteFileAtomically(file("old"), "x"), EACCES);
  ::chmod(folder_.Root().c_str(), 0755);
  EXPECT_EQ(Read(file("old")), "old bytes");
  EXPECT_THAT(Entries(), ElementsAre("old"));
}

TEST_F(FileIoTest, FullPathPrefixesTheCurrentFolder) {
  EXPECT_EQ(FullPath("/abs/x.kml"), "/abs/x.kml");
  const auto previous = fs::current_path();
  fs::current_path(folder_.Root());
  EXPECT_EQ(FullPath("x.kml"), file("x.kml"));
  fs::current_path(previous);
}

TEST_F(FileIoTest, SystemErrorTextHasNoFinalFullStop) {
  EXPECT_EQ(SystemErrorText(ENOENT), "Das System kann die angegebene Datei nicht finden");
  for (const int code : {ENOENT, EACCES, ENOSPC, EINVAL, ELOOP, EMFILE}) {
    const std::string text = SystemErrorText(code);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '.');
    EXPECT_NE(text.back(), ' ');
  }
}

TEST_F(FileIoTest, RegularFileExistsAndIsSameFile) {
  Write(file("a"), "a");
  Write(file("b"), "a");
  fs::create_directory(file("dir"));
  fs::create_symlink(file("a"), file("link"));
  fs::create_hard_link(file("a"), file("hard"));
  EXPECT_TRUE(RegularFileExists(file("a")));
  EXPECT_TRUE(RegularFileExists(file("link")));
  EXPECT_FALSE(RegularFileExists(file("dir")));
  EXPECT_FALSE(RegularFileExists("/dev/zero"));
  EXPECT_FALSE(RegularFileExists(file("none")));
  EXPECT_FALSE(RegularFileExists(""));

  EXPECT_TRUE(IsSameFile(file("a"), file("a")));
  EXPECT_TRUE(IsSameFile(file("a"), file("link")));
  EXPECT_TRUE(IsSameFile(file("hard"), file("a")));
  EXPECT_TRUE(IsSameFile(file("dir/../a"), file("a")));
  EXPECT_FALSE(IsSameFile(file("a"), file("b")));  // equal content is not the same file
  EXPECT_FALSE(IsSameFile(file("a"), file("none")));
}

}  // namespace
}  // namespace routemill
