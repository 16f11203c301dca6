/*
 * The profile functions are tested on real ini files: the tests write exact bytes, call the read,
 * list, write or delete function and compare the result or the whole file afterwards. Line
 * endings, spacing and comments are part of the comparison, since an edit must leave the other
 * lines as they were. The later tests run writers in parallel and under another user, and check
 * that updates survive and that no extra file appears.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <thread>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace routemill {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(Profile, ReadsValuesByTheRulesOfTheFormat) {
  // A missing key gives nullopt, a key with nothing after the equals sign an empty string. One
  // pair of matching quotes is removed, so ""x"" becomes "x", while a lone or mismatched quote
  // stays. Only the first section of a name is searched: j in the second [S] is not found. A byte
  // order mark before [s] hides that header.
  const struct {
    const char* file;
    const char* section;
    const char* key;
    std::optional<std::string> value;
  } cases[] = {
      {"[s]\r\nk=v\r\n", "s", "k", "v"},
      {"[s]\nk=v", "s", "k", "v"},
      {"[s]\rk=v\r", "s", "k", "v"},
      {" \t[ \vs\t ] \r\n \v k \t= \t v v \t\r\n", "s", "k", "v v"},
      {"[S]\r\nK=v\r\n", "s", "k", "v"},
      {"[s]\r\nk=v\r\n", " s ", " k ", "v"},
      {"[s]\r\nk=\r\n", "s", "k", ""},
      {"[s]\r\nk= \t\r\n", "s", "k", ""},
      {"[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
      {"[s]\r\nk=\"v\"\r\n", "s", "k", "v"},
      {"[s]\r\nk= 'v' \r\n", "s", "k", "v"},
      {"[s]\r\nk=\" v \"\r\n", "s", "k", " v "},
      {"[s]\r\nk=\"v'\r\n", "s", "k", "\"v'"},
      {"[s]\r\nk=\"\r\n", "s", "k", "\""},
      {"[s]\r\nk=\"\"\r\n", "s", "k", ""},
      {"[s]\r\nk=\"\"x\"\"\r\n", "s", "k", "\"x\""},
      {"[s]\r\nk=1\r\nK=2\r\n[S]\r\nj=3\r\n", "s", "k", "1"},
      {"[s]\r\nk=1\r\n[S]\r\nj=3\r\n", "s", "j", std::nullopt},
      {"[s]\r\n;k=1\r\n", "s", ";k", std::nullopt},
      {"[s]\r\n  ;k=1\r\n", "s", ";k", std::nullopt},
      {"[s]\r\nk\r\n", "s", "k", std::nullopt},
      {"k=1\r\n[s]\r\n", "s", "k", std::nullopt},
      {"k=1\r\n[s]\r\n", "", "k", std::nullopt},
      {"[s\r\nk=1\r\n", "s", "k", "1"},
      {"[s]tail\r\nk=1\r\n", "s", "k", "1"},
      {"[s]\r\n[t]\r\nk=1\r\n", "s", "k", std::nullopt},
      {"\xEF\xBB\xBF[s]\r\nk=1\r\n", "s", "k", std::nullopt},
      {"[s]\r\nk=1\r\n", "t", "k", std::nullopt},
  };
  TempDir dir;
  const std::string file = dir.Path("p.ini");
  for (const auto& c : cases) {
    // The same path is rewritten for each case, so a value remembered from the previous contents
    // would fail the comparison.
    WriteFile(file, c.file);
    EXPECT_EQ(ReadProfileString(file, c.section, c.key), c.value) << c.file;
  }
  EXPECT_EQ(ReadProfileString(dir.Path("missing.ini"), "s", "k"), std::nullopt);
}

TEST(Profile, ReadsLongValuesWhole) {
  TempDir dir;
  const std::string file = dir.Path("p.ini");
  // The length is far beyond a typical fixed buffer, so a reader that truncates would be noticed.
  const std::string value(100000, 'Q');
  ASSERT_TRUE(WriteProfileString(file, "s", "k", value));
  EXPECT_EQ(ReadProfileString(file, "s", "k"), value);
}

TEST(Profile, ListsTheKeysOfTheFirstMatchingSection) {
  TempDir dir;
  const std::string file = dir.Path("p.ini");
  // The expected list follows file order and keeps the repeated a. The comment line and b without
  // an equals sign are left out, B counts although its value is empty, and e is ignored because it
  // stands in a second section of the same name.
  WriteFile(file, "a=0\r\n[s]\r\na=1\r\n;c=2\r\nb\r\n B =\r\na=3\r\n[t]\r\nd=4\r\n[S]\r\ne=5\r\n");
  EXPECT_EQ(ReadProfileKeys(file, "S"), (std::vector<std::string>{"a", "B", "a"}));
  EXPECT_TRUE(ReadProfileKeys(file, "u").empty());
  EXPECT_TRUE(ReadProfileKeys(dir.Path("missing.ini"), "s").empty());
}

TEST(Profile, ChangesOnlyTheLineOfTheKey) {
  enum Op { kWrite, kDelete };
  // Replacing a value keeps the text up to the equals sign and the line's own ending: "  K = old "
  // becomes "  K =new". A new key goes after the section's last key line, ahead of blank lines and
  // comments, and ends in CRLF even in a file with bare LF. A last line without a break gets one
  // before anything is appended. With duplicate keys only the first changes.
  const struct {
    std::optional<std::string> before;  // nullopt: no file
    Op op;
    const char* section;
    const char* key;
    const char* value;
    // With nullopt here the file must still not exist: deleting from a missing file succeeds
    // without creating it.
    std::optional<std::string> after;
  } cases[] = {
      {std::nullopt, kWrite, "s", "k", "v", "[s]\r\nk=v\r\n"},
      {std::nullopt, kWrite, " s ", " k ", "", "[s]\r\nk=\r\n"},
      {"", kWrite, "s", "k", " v ", "[s]\r\nk= v \r\n"},
      {"; c\r\n\r\n[S]\n  K = old \nz=1\n", kWrite, "s", "k", "new",
       "; c\r\n\r\n[S]\n  K =new\nz=1\n"},
      {"[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", kWrite, "a", "k", "v",
       "[a]\r\nx=1\r\nk=v\r\n\r\n[b]\r\ny=2\r\n"},
      {"[a]\r\nx=1\r\n; trailing note\r\nnot a key\r\n[b]\r\n", kWrite, "A", "k", "v",
       "[a]\r\nx=1\r\nk=v\r\n; trailing note\r\nnot a key\r\n[b]\r\n"},
      {"[a]\n[b]\n", kWrite, "a", "k", "v", "[a]\nk=v\r\n[b]\n"},
      {"pre\r\n[a]\r\nx=1", kWrite, "b", "k", "v", "pre\r\n[a]\r\nx=1\r\n[b]\r\nk=v\r\n"},
      {"[a]\nx=1\n", kWrite, "b", "k", "v", "[a]\nx=1\n[b]\r\nk=v\r\n"},
      {"[a]\r\nx=1", kWrite, "a", "k", "v", "[a]\r\nx=1\r\nk=v\r\n"},
      {"[a]\r\nx=1\r\n[A]\r\nk=1\r\n", kWrite, "a", "k", "v",
       "[a]\r\nx=1\r\nk=v\r\n[A]\r\nk=1\r\n"},
      {"[a]\rx=1\ry=2\r", kWrite, "a", "x", "3", "[a]\rx=3\ry=2\r"},
      {"[a]\r\nk=1\r\nk=2\r\n", kWrite, "a", "K", "3", "[a]\r\nk=3\r\nk=2\r\n"},
      {"[a]\r\nx=1\r\nk=2\r\ny=3\r\n", kDelete, "a", "K", nullptr, "[a]\r\nx=1\r\ny=3\r\n"},
      {"[a]\r\nk=2\r\n", kDelete, "a", "k", nullptr, "[a]\r\n"},
      {"[a]\r\nx= 1 \r\n;k=2\r\n", kDelete, "a", "k", nullptr, "[a]\r\nx= 1 \r\n;k=2\r\n"},
      {std::nullopt, kDelete, "a", "k", nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    // The folder is made anew for each case, because the cases without a file before need one
    // where p.ini does not exist.
    TempDir dir;
    const std::string file = dir.Path("p.ini");
    if (c.before) WriteFile(file, *c.before);
    const bool done = c.op == kWrite ? WriteProfileString(file, c.section, c.key, c.value)
                                     : DeleteProfileKey(file, c.section, c.key);
    EXPECT_TRUE(done);
    EXPECT_EQ(ReadFile(file), c.after) << c.before.value_or("(no file)");
    if (!c.after) {
      // The whole folder is checked, so a leftover temporary file would fail the test too.
      EXPECT_TRUE(std::filesystem::is_empty(dir.Root()));
    }
  }
}

TEST(Profile, RefusesLineBreaksThatWouldAddLines) {
  // The breaks are tried in value, key and section alike, as CRLF, lone CR and lone LF, since the
  // reader accepts all three as line ends.
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"s", "k", "x\r\n[s]\r\nk=injected"},
      {"s", "k", "x\rk2=y"},
      {"s", "k", "x\nk2=y"},
      {"s", "k\r\nk2", "y"},
      {"s]\n[t", "k", "y"},
  };
  TempDir dir;
  const std::string file = dir.Path("p.ini");
  const std::string before = "[s]\r\nk=old\r\n";
  WriteFile(file, before);
  for (const auto& c : cases) {
    EXPECT_FALSE(WriteProfileString(file, c.section, c.key, c.value)) << c.value;
    // A refusal must come before the file is touched, so the old value is still there.
    EXPECT_EQ(ReadFile(file), before);
  }
}

TEST(Profile, FailsWhenTheFolderCannotHoldTheFile) {
  TempDir dir;
  // A regular file in the place of a folder makes the path below it impossible to create.
  WriteFile(dir.Path("afile"), "x");
  EXPECT_FALSE(WriteProfileString(dir.Path("afile/p.ini"), "s", "k", "v"));
  EXPECT_FALSE(WriteProfileString(dir.Path("nofolder/p.ini"), "s", "k", "v"));
  // Here the target name itself is taken by a folder, so the file cannot be put there.
  std::filesystem::create_directory(dir.Path("p.ini"));
  EXPECT_FALSE(WriteProfileString(dir.Path("p.ini"), "s", "k", "v"));
}

// Runs writer(0) and writer(1) at the same time and tells whether both returned 0: in two
// processes on POSIX; on Windows in two threads, since there every call opens handles of its own
// and a lock belongs to the handle.
bool BothSucceed(const std::function<int(int)>& writer) {
#ifdef _WIN32
  int results[2] = {-1, -1};
  std::thread first([&] { results[0] = writer(0); });
  std::thread second([&] { results[1] = writer(1); });
  first.join();
  second.join();
  return results[0] == 0 && results[1] == 0;
#else
  std::vector<pid_t> children;
  for (int id = 0; id < 2; ++id) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    // The child leaves through _exit, which runs no destructors or exit handlers, so it neither
    // cleans up objects it shares by copy with the parent nor goes on running tests.
    if (pid == 0) ::_exit(writer(id));
    children.push_back(pid);
  }
  bool succeeded = true;
  for (const pid_t pid : children) {
    int status = 0;
    // The earlier result stands last in the condition so that waitpid still runs for the second
    // child after the first has failed.
    succeeded = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                WEXITSTATUS(status) == 0 && succeeded;
  }
  return succeeded;
#endif
}

// Two writers write their own keys and one shared key at the same time, and read in between. A
// lost update would drop keys of the other writer; a torn file would not parse.
TEST(Profile, ConcurrentWritersLoseNothing) {
  constexpr int kRounds = 60;
  TempDir dir;
  const std::string file = dir.Path("p.ini");
  auto writer = [&](int id) {
    const std::string name = std::to_string(id);
    // After round r a writer has stored r + 1 keys of its own plus the shared one, so it must see
    // at least r + 2 keys in section s. The other writer can only add to that, which is why the
    // check is a lower bound.
    for (int round = 0; round < kRounds; ++round) {
      const std::string value = name + "-" + std::to_string(round);
      // The three stores cover a key new in each round, a key both writers fight over, and a
      // section only this writer uses.
      if (!WriteProfileString(file, "s", "own" + name + "_" + std::to_string(round), value) ||
          !WriteProfileString(file, "s", "same", value) ||
          !WriteProfileString(file, "p" + name, "last", value)) {
        return 1;
      }
      // Reading while the other writes must not make its replacement of the file fail.
      if (ReadProfileKeys(file, "s").size() < static_cast<std::size_t>(round) + 2) return 1;
    }
    return 0;
  };
  ASSERT_TRUE(BothSucceed(writer));

  const std::string last0 = "0-" + std::to_string(kRounds - 1);
  const std::string last1 = "1-" + std::to_string(kRounds - 1);
  EXPECT_EQ(ReadProfileString(file, "p0", "last"), last0);
  EXPECT_EQ(ReadProfileString(file, "p1", "last"), last1);
  const auto same = ReadProfileString(file, "s", "same");
  // Either writer may come last, but its final store to the shared key is from its last round, so
  // only these two values are possible.
  EXPECT_TRUE(same == last0 || same == last1) << same.value_or("(missing)");
  std::vector<std::string> keys = ReadProfileKeys(file, "s");
  // Two writers with 60 keys each plus the shared key make 121.
  EXPECT_EQ(keys.size(), 2u * kRounds + 1);
  std::sort(keys.begin(), keys.end());
  // Sorting brings equal names together, so a shared key added twice by writers that both found it
  // missing would show up here.
  EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
  for (int id = 0; id < 2; ++id) {
    for (int round = 0; round < kRounds; ++round) {
      const std::string suffix = std::to_string(id) + "_" + std::to_string(round);
      EXPECT_TRUE(ReadProfileString(file, "s", "own" + suffix)) << suffix;
    }
  }
  // Nothing is left beside the file: the lock needs no file of its own.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Root())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, std::vector<std::string>{"p.ini"});
}

#ifndef _WIN32
// A lock file that an earlier version left for another user (here: one the writer may only read)
// blocks no store; the lock needs no file of its own, so it stays as it was. The writer runs as a
// user other than root, whom no mode stops.
TEST(Profile, ALockFileTheWriterMayOnlyReadBlocksNothing) {
  TempDir dir;
  // The child may run as a different user and must still be able to create and replace files in
  // this folder.
  std::filesystem::permissions(dir.Root(), std::filesystem::perms::all);
  const std::string file = dir.Path("p.ini");
  WriteFile(file + ".lock", "");
  std::filesystem::permissions(file + ".lock", std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::owner_write |
                                                   std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The group is changed first, because a process that has given up root may no longer change
    // it. Exit codes 2 and 3 mark a failed setup, 1 a failed store.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    // Without root at the start the child owns the lock file and could write to it, so the write
    // permission is taken away to get the same situation.
    if (::geteuid() != 0 && ::access((file + ".lock").c_str(), W_OK) == 0 &&
        ::chmod((file + ".lock").c_str(), 0444) != 0)
      ::_exit(3);
    ::_exit(WriteProfileString(file, "s", "k", "v") && WriteProfileString(file, "s", "k2", "w")
                ? 0
                : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // The exit code is meaningful only if the child ended normally and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFile(file), "[s]\r\nk=v\r\nk2=w\r\n");
  EXPECT_EQ(ReadFile(file + ".lock"), "");
}
#endif

}  // namespace
}  // namespace routemill
