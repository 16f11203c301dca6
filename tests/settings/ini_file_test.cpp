/*
 * Drives IniFile against real files in a temporary folder and checks both the values it reads and
 * the exact bytes it leaves behind. The value tests share a fixture that rewrites one small file
 * before each read, so every table row goes through the same object. Write tests compare the whole
 * file text, line ends included, and failure tests compare the exception text with WriteErrorFor.
 * The update tests show that changes made after BeginUpdate stay out of the file until EndUpdate
 * puts them there in the order of the calls.
 */
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "support/temp_dir.h"
#include "write_error.h"

namespace routemill {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteErrorFor;
using testing::WriteFile;

// An IniFile over a file holding "[s]" and one line "k=<value>".
class IniFileValues : public ::testing::Test {
 protected:
  IniFile& WithValue(const std::string& value) {
    // The file changes under an IniFile that already exists, so a value kept from an earlier read
    // would make the next row fail.
    WriteFile(ini_.FileName(), "[s]\r\nk=" + value + "\r\n");
    return ini_;
  }
  TempDir dir_;
  // Must stay below dir_: its initialiser calls dir_.Path, and members are constructed in the
  // order of their declaration.
  IniFile ini_{dir_.Path("v.ini")};
};

// Blanks around the value and one pair of quotes are dropped before the number is read. Inside the
// quotes a leading space is still skipped, but a tab or a trailing space spoils the number.
// Hexadecimal digits fill 32 bits and are then taken as signed, so $FFFFFFFF is -1, while
// $100000000 needs a 33rd bit and gives the default.
TEST_F(IniFileValues, ReadsIntegersInDecimalAndHexadecimal) {
  constexpr int kDefault = 7;
  const struct {
    const char* value;
    int expected;
  } cases[] = {
      {"12", 12},
      {"+12", 12},
      {"-12", -12},
      {"007", 7},
      {"  12  ", 12},
      {"\" 12\"", 12},
      {"0xFF", 255},
      {"0XfF", 255},
      {"$FF", 255},
      {"xFF", 255},
      {"X10", 16},
      {"-$10", -16},
      {"-0x10", -16},
      {"$FFFFFFFF", -1},
      {"$80000000", INT_MIN},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"", kDefault},
      {"red", kDefault},
      {"12a", kDefault},
      {"\"12 \"", kDefault},
      {"\"\t12\"", kDefault},
      {"1 2", kDefault},
      {"1.5", kDefault},
      {"-", kDefault},
      {"$", kDefault},
      {"0x", kDefault},
      {"$-1", kDefault},
      {"$100000000", kDefault},
      {"2147483648", kDefault},
      {"-2147483649", kDefault},
      {"99999999999999999999", kDefault},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithValue(c.value).ReadInteger("s", "k", kDefault), c.expected) << c.value;
  }
  // A key that is absent gives the default just as unreadable text does.
  EXPECT_EQ(ini_.ReadInteger("s", "other", kDefault), kDefault);
}

// A flag is true for every nonzero integer listed, 2 and -1 included. Text that is no integer
// falls back to the default, which is why "yes" and the empty value appear with both defaults.
TEST_F(IniFileValues, ReadsFlagsAsIntegers) {
  const struct {
    const char* value;
    bool default_value;
    bool expected;
  } cases[] = {
      {"1", false, true},  {"0", true, false},  {"2", false, true},
      {"-1", false, true}, {"$0", true, false}, {"yes", false, false},
      {"yes", true, true}, {"", true, true},    {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithValue(c.value).ReadBool("s", "k", c.default_value), c.expected) << c.value;
  }
}

// A key that is present with nothing after "=" yields the empty text. Only a missing key or a
// missing file brings in the default, unlike ReadInteger, which also uses it for empty text.
TEST_F(IniFileValues, EmptyTextIsNoDefault) {
  EXPECT_EQ(WithValue("").ReadString("s", "k", "dflt"), "");
  EXPECT_EQ(ini_.ReadString("s", "missing", "dflt"), "dflt");
  EXPECT_EQ(IniFile(dir_.Path("none.ini")).ReadString("s", "k", "dflt"), "dflt");
}

// No file exists at the start: the first write creates it together with the section line, and
// later keys follow in the order of the calls.
TEST_F(IniFileValues, WritesIntegersAndFlagsAsDecimalText) {
  ini_.WriteInteger("s", "neg", -16777201);
  ini_.WriteInteger("s", "pos", 255);
  ini_.WriteBool("s", "on", true);
  ini_.WriteBool("s", "off", false);
  EXPECT_EQ(ReadFile(ini_.FileName()), "[s]\r\nneg=-16777201\r\npos=255\r\non=1\r\noff=0\r\n");
}

TEST_F(IniFileValues, ValueExistsByTheKeyListOfTheSection) {
  // The first kmlp stands before any section line and so belongs to none. The one in [LastFiles]
  // counts although its value is empty, whereas a commented line, a line without "=" and a key of
  // another section do not.
  WriteFile(ini_.FileName(), "kmlp=0\r\n[LastFiles]\r\nKMLP=\r\n;trk=1\r\nkml\r\n[x]\r\nz=1\r\n");
  EXPECT_TRUE(ini_.ValueExists("lastfiles", "kmlp"));
  EXPECT_FALSE(ini_.ValueExists("lastfiles", "trk"));
  EXPECT_FALSE(ini_.ValueExists("lastfiles", "kml"));
  EXPECT_FALSE(ini_.ValueExists("lastfiles", "z"));
  EXPECT_FALSE(IniFile(dir_.Path("none.ini")).ValueExists("lastfiles", "kmlp"));
}

TEST(IniFile, FailedWritesRaiseTheSettingsFileError) {
  TempDir dir;
  // A regular file stands where the path needs a folder, so creating x.ini fails for every user,
  // root included.
  WriteFile(dir.Path("afile"), "x");
  const std::string path = dir.Path("afile/x.ini");
  IniFile ini(path);
  const std::string message = WriteErrorFor(path);
  // The unary plus turns each lambda into a plain function pointer. Without it the three have
  // different types and the braced list has no common element type.
  for (auto write : {+[](IniFile& f) { f.WriteString("s", "k", "v"); },
                     +[](IniFile& f) { f.WriteInteger("s", "k", 1); },
                     +[](IniFile& f) { f.WriteBool("s", "k", true); }}) {
    try {
      write(ini);
      ADD_FAILURE() << "no error raised";
    } catch (const EIniFileException& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
  // With no key to remove, nothing has to be written, so the unusable path raises no error here.
  EXPECT_NO_THROW(ini.DeleteKey("s", "k"));
}

// The folders on the way come with the first write, alone or in an update, when asked for.
TEST(IniFile, AFolderMadeOnWriteComesWithTheFirstWrite) {
  struct Case {
    const char* name;
    IniFile::TFolder folder;
    bool in_update;
    bool written;
  };
  const Case cases[] = {
      {"made by a write", IniFile::TFolder::kMadeOnWrite, false, true},
      {"made by an update", IniFile::TFolder::kMadeOnWrite, true, true},
      {"existing, by a write", IniFile::TFolder::kExisting, false, false},
      {"existing, by an update", IniFile::TFolder::kExisting, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    IniFile ini(dir.Path("a/b/x.ini"), c.folder);
    // This read must not create a/b. If it did, the write under kExisting would succeed and those
    // rows would fail.
    EXPECT_FALSE(ini.ValueExists("s", "k"));
    try {
      if (c.in_update) ini.BeginUpdate();
      ini.WriteString("s", "k", "v");
      if (c.in_update) ini.EndUpdate();
      // Reached only when neither the write nor EndUpdate threw, so it must be a row that expects
      // a file; the handler below checks the opposite.
      EXPECT_TRUE(c.written);
    } catch (const EIniFileException& error) {
      EXPECT_FALSE(c.written) << error.what();
    }
    EXPECT_EQ(ReadFile(ini.FileName()),
              c.written ? std::optional<std::string>("[s]\r\nk=v\r\n") : std::nullopt);
  }
}

TEST_F(IniFileValues, AnUpdateWritesItsValuesTogetherUpToARefusedOne) {
  WriteFile(ini_.FileName(), "; mine\r\n[s]\r\nold=1\r\n");
  ini_.BeginUpdate();
  ini_.WriteString("s", "a", "1");
  // The key is still in the file when the next line looks, because the deletion waits for
  // EndUpdate like the writes.
  ini_.DeleteKey("s", "old");
  EXPECT_EQ(ReadFile(ini_.FileName()), "; mine\r\n[s]\r\nold=1\r\n");  // nothing yet
  ini_.WriteInteger("t", "b", -2);
  // A line break would split the value over two lines of the file, so it is refused. The refusal
  // surfaces at EndUpdate; an exception here would escape the test.
  ini_.WriteString("s", "broken", "line\nbreak");
  ini_.WriteBool("s", "after", true);
  try {
    ini_.EndUpdate();
    ADD_FAILURE() << "no error raised";
  } catch (const EIniFileException& error) {
    EXPECT_EQ(error.what(), WriteErrorFor(ini_.FileName()));
  }
  // The three changes before the refused one have arrived: a is added, old is gone and [t] is
  // appended. The flag queued after it is lost, and the comment line is untouched.
  EXPECT_EQ(ReadFile(ini_.FileName()), "; mine\r\n[s]\r\na=1\r\n[t]\r\nb=-2\r\n");
  ini_.WriteString("s", "a", "2");  // after the update every write goes to the file at once
  EXPECT_EQ(ini_.ReadString("s", "a", ""), "2");
}

TEST(IniFile, AnUpdateThatChangesNothingCreatesNoFile) {
  TempDir dir;
  IniFile ini(dir.Path("none.ini"));
  ini.BeginUpdate();
  // Deleting from a file that does not exist changes nothing, so EndUpdate must not leave an empty
  // file behind.
  ini.DeleteKey("lastfiles", "kmlp");
  ini.EndUpdate();
  EXPECT_FALSE(ReadFile(ini.FileName()));
}

}  // namespace
}  // namespace routemill
