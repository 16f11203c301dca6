// The extras' temporary files: where they are made, that they leave nothing behind, and the
// errors that name their folder.
#include "extras/scratch_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "convert/document_output.h"
#include "extras/scratch_folder.h"
#include "platform/errors.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Sets TMPDIR (or unsets it) for the scope.
class TmpDirScope {
 public:
  explicit TmpDirScope(const std::optional<std::string>& value) {
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    if (value) {
      ::setenv("TMPDIR", value->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }
  ~TmpDirScope() {
    if (old_) {
      ::setenv("TMPDIR", old_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }

 private:
  std::optional<std::string> old_;
};

// The path the system gives the open file (its name is gone, so it ends in " (deleted)").
std::string PathOfOpenFile(std::FILE* file) {
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fileno(file))).string();
}

std::string Message(auto&& make) {
  try {
    make();
  } catch (const EFCreateError& error) {
    return error.what();
  }
  return "<no error>";
}

TEST(ScratchFileTest, TheFolderIsTmpDirElseTmp) {
  const testing::TempDir roomy("routemill scratch-");
  struct Case {
    std::optional<std::string> tmpdir;
    std::string folder;
  };
  const Case cases[] = {
      {roomy.Root().string(), roomy.Root().string()},
      {std::nullopt, "/tmp"},
      {"", "/tmp"},
  };
  for (const Case& c : cases) {
    const TmpDirScope scope(c.tmpdir);
    EXPECT_EQ(ScratchFolder(), c.folder);
  }
}

// The bytes wait in the folder TMPDIR names, in a file without a name there.
TEST(ScratchFileTest, MakesItsFileInTmpDirAndLeavesNothingThere) {
  const testing::TempDir roomy("routemill scratch-");
  const TmpDirScope scope(roomy.Root().string());
  TScratchFile scratch;
  scratch.Write("first ");
  scratch.Write("second");
  EXPECT_THAT(roomy.Entries(), IsEmpty());
  std::FILE* file = scratch.Release();
  EXPECT_THAT(PathOfOpenFile(file), StartsWith(roomy.Root().string() + "/"));
  char bytes[16] = {};
  EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, file), 12u);
  EXPECT_STREQ(bytes, "first second");
  std::fclose(file);
  EXPECT_THAT(roomy.Entries(), IsEmpty());
}

TEST(ScratchFileTest, AFolderThatTakesNoFileIsNamedInTheError) {
  const testing::TempDir root("routemill scratch-");
  const std::string missing = root.Path("missing");
  const TmpDirScope scope(missing);
  EXPECT_THAT(Message([] { TScratchFile scratch; }), HasSubstr("\"" + missing + "\""));
}

// A full folder: the file may grow to a few bytes only (as a full disk, the write fails).
TEST(ScratchFileTest, AFullFolderIsNamedInTheError) {
  const testing::TempDir roomy("routemill scratch-");
  const TmpDirScope scope(roomy.Root().string());
  TScratchFile scratch;
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 4096;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string message = Message([&] {
    for (int i = 0; i < 64; ++i) scratch.Write(std::string(1024, 'x'));
    TDocumentText out;
    scratch.CopyTo(out);
  });
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_THAT(message, HasSubstr("\"" + roomy.Root().string() + "\""));
}

}  // namespace
}  // namespace routemill
