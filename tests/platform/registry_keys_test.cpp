/*
 * Tests RegistryKeys on a store of HKEY_CLASSES_ROOT keys: opening and making keys, reading and
 * writing a key's default value, and deleting whole trees. The usual path is that WriteStore or
 * OpenKey sets up the keys, a RegistryKeys object acts on them, and StoreText is compared with the
 * exact text expected afterwards. A RegistryKeys object carries a current key, set by a successful
 * OpenKey, so the order of calls decides where relative paths and WriteDefaultString go.
 * DeletionLog stands between RegistryKeys and the real store to make the order of deletions
 * visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/registry.h"
#include "platform/registry_reg_file.h"
#include "support/home_sandbox.h"

namespace routemill {
namespace {

class RegistryKeysTest : public HomeSandbox {
 protected:
  // Parses the store's present text on each call, so the tree is a snapshot that later changes do
  // not reach.
  RegistryKeyNode Stored() const { return ParseRegFile(StoreText(), "store"); }
};

TEST_F(RegistryKeysTest, PathsStartAtTheRootOrAtTheCurrentKey) {
  RegistryKeys registry;
  ASSERT_TRUE(registry.OpenKey("Outer", true));
  ASSERT_TRUE(registry.OpenKey("Inner", true));     // below Outer
  ASSERT_TRUE(registry.OpenKey("\\Second", true));  // from the root
  // A failed OpenKey leaves the current key as it was: the relative lookup and the write below
  // still go to Second.
  EXPECT_FALSE(registry.OpenKey("Missing", false));
  EXPECT_TRUE(registry.KeyExists("\\Outer\\Inner"));
  EXPECT_FALSE(registry.KeyExists("Inner"));  // relative to Second
  registry.WriteDefaultString("still Second");
  registry.CloseKey();
  EXPECT_TRUE(registry.KeyExists("Outer\\Inner"));  // no key open: from the root

  EXPECT_EQ(StoreText(),
            "REGEDIT4\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\Outer]\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\Outer\\Inner]\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\Second]\r\n@=\"still Second\"\r\n"
            "\r\n");
}

// The second path finds TrackingFile and Shell despite the other letter case and adds just Open
// below them, so each subkeys.at(0) steps down one level of a single chain.
TEST_F(RegistryKeysTest, KeyNamesMatchInAnyCaseAndKeepTheirFirstSpelling) {
  RegistryKeys registry;
  ASSERT_TRUE(registry.OpenKey("\\TrackingFile\\Shell", true));
  ASSERT_TRUE(registry.OpenKey("\\TRACKINGFILE\\shell\\Open", true));
  EXPECT_TRUE(registry.KeyExists("\\trackingfile\\SHELL\\open"));
  EXPECT_EQ(Stored().subkeys.at(0).subkeys.at(0).subkeys.at(0).name, "Open");
  EXPECT_EQ(Stored().subkeys.at(0).subkeys.at(0).name, "Shell");
}

TEST_F(RegistryKeysTest, KeyNamesThatTheStoreCannotHoldAreNotMade) {
  std::vector<std::string> paths = {"a\\\\b", "a\\", "\\\\a"};  // an empty name on the way
#ifndef _WIN32
  // A key line of the store's file cannot hold a line break.
  paths.insert(paths.end(), {"line\nbreak", "carriage\rreturn"});
#endif
  RegistryKeys registry;
  for (const std::string& path : paths) EXPECT_FALSE(registry.OpenKey(path, true)) << path;
  // The whole path is checked before anything is made: "a" would be a valid first name in "a\\b",
  // yet not even that key is left behind.
  EXPECT_FALSE(StoreExists());
}

TEST_F(RegistryKeysTest, ReadsTheDefaultValueAsText) {
  struct Case {
    const char* value_line;  // empty: the key has no default value
    const char* text;
  };
  const Case cases[] = {
      {"", ""},
      {"@=\"\"", ""},
      {"@=\"Routemills\"", "Routemills"},
      {"@=hex(2):25,50,25,00,78,00", "%P%"},  // REG_EXPAND_SZ, not expanded, ends at the NUL
      {"@=hex(1):61,62", "ab"},
      {"@=hex:", ""},  // empty data is read without looking at its type
  };
  // Text ends at the first NUL or, without one, at the end of the data: the bytes 61,62 give "ab".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value_line);
    WriteStore({"[HKEY_CLASSES_ROOT\\.trk]", c.value_line});
    RegistryKeys registry;
    EXPECT_EQ(registry.ReadDefaultString(), "");  // no key open
    ASSERT_TRUE(registry.OpenKey(".trk", false));
    EXPECT_EQ(registry.ReadDefaultString(), c.text);
  }
}

// The type decides, not the bytes: 54,72,00 would read as "Tr", but plain hex data is binary and
// therefore refused.
TEST_F(RegistryKeysTest, ADefaultValueThatIsNoStringRaises) {
  for (const char* value_line : {"@=dword:00000001", "@=hex:54,72,00", "@=hex(7):61,00,00"}) {
    SCOPED_TRACE(value_line);
    WriteStore({"[HKEY_CLASSES_ROOT\\.trk]", value_line});
    RegistryKeys registry;
    ASSERT_TRUE(registry.OpenKey(".trk", false));
    // The exception is caught by hand because its message is compared too; ADD_FAILURE reports the
    // case where nothing was thrown.
    try {
      registry.ReadDefaultString();
      ADD_FAILURE() << "no error";
    } catch (const ERegistryException& error) {
      EXPECT_EQ(AnsiToUtf8(error.what()), "Ungültiger Datentyp für ''");
    }
  }
}

TEST_F(RegistryKeysTest, AValueThatCannotBeWrittenRaisesAndChangesNothing) {
  RegistryKeys registry;
  // Writing without an open key raises, whereas ReadDefaultString in the same state returns an
  // empty text.
  EXPECT_THROW(registry.WriteDefaultString("no key open"), ERegistryException);
  ASSERT_TRUE(registry.OpenKey("\\Target", true));
  const std::string before = StoreText();
  // A carriage return or a line feed alone is enough for a refusal.
  for (const char* text : {"two\nlines", "two\rlines"}) {
    try {
      registry.WriteDefaultString(text);
      ADD_FAILURE() << "no error";
    } catch (const ERegistryException& error) {
      EXPECT_EQ(AnsiToUtf8(error.what()), "Fehler beim Setzen der Daten für ''");
    }
  }
  EXPECT_EQ(StoreText(), before);

  RegistryKeys other;  // the open key is deleted by someone else
  ASSERT_TRUE(other.DeleteKey("\\Target"));
  // The open key does not keep the deleted one alive. Writing must raise and not make the key
  // again, while reading gives an empty text, just as for a key without a default value.
  EXPECT_THROW(registry.WriteDefaultString("gone"), ERegistryException);
  EXPECT_EQ(registry.ReadDefaultString(), "");
}

// Forwards to the store and notes every deletion.
class DeletionLog : public RegistryApi {
 public:
  RegistryHandle OpenKey(RegistryHandle base, const std::string& sub, bool create,
                         RegistryAccess access) override {
    return store_->OpenKey(base, sub, create, access);
  }
  void CloseKey(RegistryHandle key) override { store_->CloseKey(key); }
  bool SetDefaultValue(RegistryHandle key, const RegistryValue& value) override {
    return store_->SetDefaultValue(key, value);
  }
  std::optional<RegistryValue> QueryDefaultValue(RegistryHandle key) override {
    return store_->QueryDefaultValue(key);
  }
  std::optional<std::vector<std::string>> SubKeyNames(RegistryHandle key) override {
    return store_->SubKeyNames(key);
  }
  bool DeleteLeafKey(RegistryHandle base, const std::string& sub) override {
    // The deletion comes first because the note records whether it succeeded. Only sub is noted,
    // so an entry is the name relative to its parent, such as "Two", not a full path.
    const bool deleted = store_->DeleteLeafKey(base, sub);
    deletions.push_back(sub + (deleted ? "" : " (failed)"));
    return deleted;
  }
  std::vector<std::string> deletions;

 private:
  std::unique_ptr<RegistryApi> store_ = OpenClassesRoot();
};

// The file lists Beta before Alpha and Two before One, yet Two goes before One and Beta before
// Alpha: the order is the reverse of the alphabetical one, not of the file's. A key follows its
// own subkeys, so Type comes last.
TEST_F(RegistryKeysTest, DeletesDepthFirstTheLastSubkeyFirst) {
  WriteStore({"[HKEY_CLASSES_ROOT\\Type\\Beta\\Two]", "[HKEY_CLASSES_ROOT\\Type\\Alpha]",
              "[HKEY_CLASSES_ROOT\\Type\\Beta\\One]", "@=\"x\"", "[HKEY_CLASSES_ROOT\\Other]"});
  DeletionLog log;
  {
    // The registry works through a reference to log, so log is declared outside this block and
    // outlives it.
    RegistryKeys registry(log);
    ASSERT_TRUE(registry.OpenKey("\\Other", false));
    EXPECT_TRUE(registry.DeleteKey("\\Type"));
    EXPECT_FALSE(registry.DeleteKey("\\Type"));
    // A key that does not exist still reaches DeleteLeafKey once, which is why both failed calls
    // show up in the log.
    EXPECT_FALSE(registry.DeleteKey("Missing"));
    // Goes to Other, since DeleteKey does not move the current key.
    registry.WriteDefaultString("current key kept");
  }
  EXPECT_EQ(log.deletions, (std::vector<std::string>{"Two", "One", "Beta", "Alpha", "Type",
                                                     "Type (failed)", "Missing (failed)"}));
  EXPECT_EQ(StoreText(),
            "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\Other]\r\n@=\"current key kept\"\r\n\r\n");
}

#ifndef _WIN32
TEST_F(RegistryKeysTest, AStoreThatCannotBeReadIsReportedAndLeftAlone) {
  const std::string broken = "REGEDIT5\r\n\r\n[HKEY_CLASSES_ROOT\\.trk]\r\n@=\"x\"\r\n";
  WriteFile(StorePath(), broken);
  RegistryKeys registry;
  // An unreadable store must raise instead of counting as empty; otherwise making a key would
  // replace the contents with a nearly empty store.
  EXPECT_THROW(registry.KeyExists(".trk"), ERegistryException);
  EXPECT_THROW(registry.OpenKey("\\New", true), ERegistryException);
  EXPECT_THROW(registry.DeleteKey(".trk"), ERegistryException);
  EXPECT_EQ(ReadFile(StorePath()), broken);

  // The file has to go first, as a directory cannot be made while a file has that name.
  std::filesystem::remove(StorePath());
  std::filesystem::create_directory(StorePath());  // not a file at all
  EXPECT_THROW(registry.KeyExists(".trk"), ERegistryException);
}
#endif

TEST_F(RegistryKeysTest, OtherValuesSurviveChangesToTheStore) {
  WriteStore({"[HKEY_CLASSES_ROOT\\.trk]", "@=dword:00000001", "\"Content Type\"=\"text/plain\"",
              "", "[HKEY_CLASSES_ROOT\\Blob]", "@=hex(0):", ""});
  const std::string before = StoreText();
  RegistryKeys registry;
  ASSERT_TRUE(registry.OpenKey("\\Zulu", true));
  // Cutting two characters removes the closing blank line; the new section brings its own blank
  // line before and after. Zulu sorts behind .trk and Blob, so the old text stays an unbroken
  // beginning.
  EXPECT_EQ(StoreText(),
            before.substr(0, before.size() - 2) + "\r\n[HKEY_CLASSES_ROOT\\Zulu]\r\n\r\n");
}

#ifdef _WIN32
// A normal user cannot write the machine's classes: keys are made, changed and deleted among the
// user's own classes, and an existing key is found there first, then in HKEY_CLASSES_ROOT.
TEST_F(RegistryKeysTest, TheUsersClassesComeFirstAndAloneAreChanged) {
  Store().WriteMachineStore({"[HKEY_CLASSES_ROOT\\.trk]", "@=\"MachineType\"",
                             "[HKEY_CLASSES_ROOT\\MachineType\\Shell]"});
  const std::string machine = Store().MachineStoreText();
  // Uses a new RegistryKeys for each lookup, so no current key from an earlier step affects the
  // path.
  const auto default_of = [](const std::string& path) {
    RegistryKeys registry;
    return registry.OpenKey(path, false) ? registry.ReadDefaultString() : "(no key)";
  };
  EXPECT_EQ(default_of(".trk"), "MachineType");
  EXPECT_TRUE(RegistryKeys().KeyExists("MachineType\\Shell"));
  // Looking up a machine key does not copy it to the user's classes.
  EXPECT_FALSE(StoreExists());

  {
    RegistryKeys registry;
    // Although the machine has .trk, opening it with create makes a separate key among the user's
    // classes, which then hides the machine's.
    ASSERT_TRUE(registry.OpenKey(".trk", true));
    registry.WriteDefaultString("UserType");
  }
  EXPECT_EQ(default_of(".trk"), "UserType");
  EXPECT_EQ(StoreText(), "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\.trk]\r\n@=\"UserType\"\r\n\r\n");

  RegistryKeys registry;
  EXPECT_FALSE(registry.DeleteKey("\\MachineType"));  // only below the user's classes
  EXPECT_TRUE(registry.DeleteKey(".trk"));
  EXPECT_FALSE(registry.DeleteKey(".trk"));
  // With the user's key gone, the machine's shows through again.
  EXPECT_EQ(default_of(".trk"), "MachineType");
  EXPECT_EQ(StoreText(), "REGEDIT4\r\n\r\n");
  EXPECT_EQ(Store().MachineStoreText(), machine);
}
#endif

}  // namespace
}  // namespace routemill
