/*
 * Registers, detects and removes the .trk file association inside the sandbox's registry store.
 * Register replaces the message box with a callback that records the question and returns a chosen
 * answer. The results are checked in three ways: single default values through RegistryKeys, the
 * whole store as text, and the list of questions. Tests of refusals and errors compare the store
 * before and after, since a call that fails or finds nothing to do must leave it as it was.
 */
#include "shell/association.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/errors.h"
#include "platform/registry.h"
#include "shell/open_command.h"
#include "support/home_sandbox.h"

namespace routemill {
namespace {

// The blank in the folder name makes the quotes around the program in the command necessary.
constexpr char kExe[] = "/opt/Route Mill/routemill";

class AssociationTest : public HomeSandbox {
 protected:
  // Registers, answering the question with answer; notes every question asked.
  void Register(int answer, const std::string& exe = kExe) {
    RegisterTrackAssociation(exe, [&](const std::string& text, const std::string& caption) {
      questions.push_back(caption + ": " + text);
      return answer;
    });
  }

  static std::string DefaultOf(const std::string& key) {
    RegistryKeys registry;
    // A text of its own keeps a missing key apart from a key whose default value is empty.
    if (!registry.OpenKey(key, false)) return "(no key)";
    return registry.ReadDefaultString();
  }

  // Grows with every registration in a test, so its size also tells how often the user was asked.
  std::vector<std::string> questions;
};

// The rows run on one store, so each registration after the first also has to replace the command
// of the one before. Only kIdYes gives the automatic form; every other answer listed gives the
// plain one.
TEST_F(AssociationTest, RegistersTheFormTheUserChooses) {
  struct Case {
    int answer;
    const char* command;
  };
  const Case cases[] = {
      {kIdYes, "\"/opt/Route Mill/routemill\" auto \"%1\""},
      {kIdNo, "\"/opt/Route Mill/routemill\" \"%1\""},
      {0, "\"/opt/Route Mill/routemill\" \"%1\""},  // the box closed some other way
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The comparison below expects exactly one question, so those of the earlier rows must go.
    questions.clear();
    Register(c.answer);
    EXPECT_EQ(questions, std::vector<std::string>{"Mode: Should it automatically convert with "
                                                  "the last settings by double-click on a file?"});
    EXPECT_EQ(DefaultOf(".trk"), "TrackingFile");
    EXPECT_EQ(DefaultOf("TrackingFile"), "Routemills");
    // The icon entry holds the path without quotes, followed by the icon number; only the command
    // is quoted.
    EXPECT_EQ(DefaultOf("TrackingFile\\DefaultIcon"), "/opt/Route Mill/routemill,1");
    EXPECT_EQ(DefaultOf("TrackingFile\\Shell\\Open\\Command"), c.command);
    EXPECT_TRUE(TrackAssociationInPlace());
  }
}

TEST_F(AssociationTest, StoresTheAutomaticFormInTheStore) {
  Register(kIdYes);
  // Shell and Open carry no value and exist only as parents of Command, yet each gets a section.
  // Inside a value the quotes are escaped with a backslash, so the command appears with \" where
  // DefaultOf returns a bare quote.
  EXPECT_EQ(StoreText(),
            "REGEDIT4\r\n"
            "\r\n"
            "[HKEY_CLASSES_ROOT\\.trk]\r\n"
            "@=\"TrackingFile\"\r\n"
            "\r\n"
            "[HKEY_CLASSES_ROOT\\TrackingFile]\r\n"
            "@=\"Routemills\"\r\n"
            "\r\n"
            "[HKEY_CLASSES_ROOT\\TrackingFile\\DefaultIcon]\r\n"
            "@=\"/opt/Route Mill/routemill,1\"\r\n"
            "\r\n"
            "[HKEY_CLASSES_ROOT\\TrackingFile\\Shell]\r\n"
            "\r\n"
            "[HKEY_CLASSES_ROOT\\TrackingFile\\Shell\\Open]\r\n"
            "\r\n"
            "[HKEY_CLASSES_ROOT\\TrackingFile\\Shell\\Open\\Command]\r\n"
            "@=\"\\\"/opt/Route Mill/routemill\\\" auto \\\"%1\\\"\"\r\n"
            "\r\n");
}

TEST_F(AssociationTest, RemovalTakesBothKeysAndRegisteringAgainAsksAgain) {
  // Print is a command under the same type that registering did not make, and txtfile has nothing
  // to do with the association.
  WriteStore({"[HKEY_CLASSES_ROOT\\TrackingFile\\Shell\\Print\\Command]", "@=\"old\"", "",
              "[HKEY_CLASSES_ROOT\\txtfile]", "@=\"Text\""});
  Register(kIdYes);
  RemoveTrackAssociation();
  // The type key goes with everything below it, the older Print command included, while txtfile
  // stays.
  EXPECT_EQ(StoreText(), "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\txtfile]\r\n@=\"Text\"\r\n\r\n");
  EXPECT_FALSE(TrackAssociationInPlace());

  Register(kIdNo);
  // One question per registration: the earlier answer is not remembered.
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(DefaultOf("TrackingFile\\DefaultIcon"), "/opt/Route Mill/routemill,1");
  EXPECT_EQ(DefaultOf("TrackingFile\\Shell\\Open\\Command"),
            "\"/opt/Route Mill/routemill\" \"%1\"");
}

// Registering overwrites only the type name in .trk. Removal then deletes .trk with its ShellNew
// subkey and does not restore the former type, whose own keys remain.
TEST_F(AssociationTest, ATrkKeyOfAnotherTypeIsTakenOverAndRemovedWhole) {
  WriteStore({"[HKEY_CLASSES_ROOT\\.trk]", "@=\"OtherTrack\"", "",
              "[HKEY_CLASSES_ROOT\\.trk\\ShellNew]", "\"NullFile\"=\"\"", "",
              "[HKEY_CLASSES_ROOT\\OtherTrack\\Shell\\Open\\Command]", "@=\"other.exe %1\"", ""});
  Register(kIdNo);
  EXPECT_EQ(DefaultOf(".trk"), "TrackingFile");
  RemoveTrackAssociation();
  // The input named only the deepest OtherTrack key; the store writes out each parent as a section
  // of its own.
  EXPECT_EQ(StoreText(),
            "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\OtherTrack]\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\OtherTrack\\Shell]\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\OtherTrack\\Shell\\Open]\r\n"
            "\r\n[HKEY_CLASSES_ROOT\\OtherTrack\\Shell\\Open\\Command]\r\n@=\"other.exe %1\"\r\n"
            "\r\n");
}

TEST_F(AssociationTest, RemovalWithoutAUsableTypeNameDeletesNothing) {
  // In turn: no default value, an empty one, a type that has no key, and a name ending in a
  // backslash. The last needs two levels of escaping, one for C++ and one for the store's text.
  const std::vector<std::string> cases = {"", "@=\"\"", "@=\"Ghost\"", "@=\"Tracking\\\\\""};
  for (const std::string& value_line : cases) {
    SCOPED_TRACE(value_line);
    // TrackingFile is present although .trk does not name it, so a removal that used the fixed
    // name without checking would be caught.
    WriteStore({"[HKEY_CLASSES_ROOT\\.trk]", value_line, "", "[HKEY_CLASSES_ROOT\\TrackingFile]",
                "@=\"Routemills\""});
    const std::string before = StoreText();
    RemoveTrackAssociation();
    EXPECT_EQ(StoreText(), before);
  }
  // With no store at all, removal must not create one.
  RemoveStore();
  RemoveTrackAssociation();
  EXPECT_FALSE(StoreExists());
}

// Another letter case or a trailing blank makes it a different type, although key names themselves
// are matched less strictly elsewhere in the registry.
TEST_F(AssociationTest, DetectionComparesTheTypeNameExactlyAndWritesNothing) {
  struct Case {
    const char* value_line;
    bool in_place;
  };
  const Case cases[] = {
      {"@=\"TrackingFile\"", true},
      {"@=\"trackingfile\"", false},
      {"@=\"TrackingFile \"", false},
      {"@=hex(1):54,72,61,63,6b,69,6e,67,46,69,6c,65,00,21", true},  // the text ends at the NUL
      {"@=\"\"", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value_line);
    WriteStore({"[HKEY_CLASSES_ROOT\\.trk]", c.value_line});
    // Taken after the setup, so any rewriting of the store by the detection shows in the
    // comparison.
    const std::string before = StoreText();
    EXPECT_EQ(TrackAssociationInPlace(), c.in_place);
    EXPECT_EQ(StoreText(), before);
  }
  RemoveStore();
  EXPECT_FALSE(TrackAssociationInPlace());
  EXPECT_FALSE(StoreExists());
}

// A number where the type name belongs is an error, not the same as having no association. Removal
// reads the name before it deletes, so its exception leaves both keys in place.
TEST_F(AssociationTest, ATypeNameThatIsNoStringRaisesAndNothingIsDeleted) {
  WriteStore({"[HKEY_CLASSES_ROOT\\.trk]", "@=dword:00000001", "",
              "[HKEY_CLASSES_ROOT\\TrackingFile]", "@=\"Routemills\""});
  const std::string before = StoreText();
  EXPECT_THROW(TrackAssociationInPlace(), ERegistryException);
  EXPECT_THROW(RemoveTrackAssociation(), ERegistryException);
  EXPECT_EQ(StoreText(), before);
}

#ifndef _WIN32
TEST_F(AssociationTest, AnUnreadableStoreIsReportedAndNotOverwritten) {
  // The first line is not the REGEDIT4 header, which makes the whole store unreadable and not just
  // one key.
  const std::string broken = "REGEDIT5\r\n\r\n[HKEY_CLASSES_ROOT\\.trk]\r\n";
  WriteFile(StorePath(), broken);
  EXPECT_THROW(Register(kIdYes), ERegistryException);
  EXPECT_THROW(RemoveTrackAssociation(), ERegistryException);
  EXPECT_THROW(TrackAssociationInPlace(), ERegistryException);
  EXPECT_EQ(ReadFile(StorePath()), broken);
  // The failure came before the question, so the user is not asked about a registration that
  // cannot be stored.
  EXPECT_TRUE(questions.empty());
}

// Lines the store cannot read elsewhere are kept through registering and removing; only a line
// of the .trk key's own data stops the detection, naming that line.
TEST_F(AssociationTest, LinesTheStoreCannotReadStayAndStopNothingElse) {
  const std::string foreign =
      "REGEDIT4\r\n; exported by hand\r\n[-HKEY_CLASSES_ROOT\\Old]\r\n\r\n"
      "[HKEY_CLASSES_ROOT\\txtfile]\r\n@=\"Text\"\r\n\"Size\"=qword:1\r\n";
  WriteFile(StorePath(), foreign);
  EXPECT_FALSE(TrackAssociationInPlace());
  Register(kIdYes);
  EXPECT_TRUE(TrackAssociationInPlace());
  RemoveTrackAssociation();
  // The unreadable lines are back in their old places; the only difference from the start is one
  // blank line at the end.
  EXPECT_EQ(StoreText(),
            "REGEDIT4\r\n; exported by hand\r\n[-HKEY_CLASSES_ROOT\\Old]\r\n\r\n"
            "[HKEY_CLASSES_ROOT\\txtfile]\r\n@=\"Text\"\r\n\"Size\"=qword:1\r\n\r\n");

  WriteFile(StorePath(), "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\.trk]\r\n@=qword:1\r\n");
  try {
    TrackAssociationInPlace();
    ADD_FAILURE() << "no error";
  } catch (const ERegistryException& error) {
    EXPECT_EQ(std::string(error.what()),
              "Die Registrierungsdatei \"" + StorePath() + "\" ist in Zeile 4 fehlerhaft");
  }
}
#endif

TEST_F(AssociationTest, AProgramPathWithALineBreakIsRefusedBeforeTheCommand) {
  // The store is line-based text: written unescaped, the part after the line break would read as a
  // key of its own.
  EXPECT_THROW(Register(kIdYes, "/opt/evil\n[HKEY_CLASSES_ROOT\\x]/routemill"), ERegistryException);
  EXPECT_TRUE(questions.empty());
  RegistryKeys registry;
  EXPECT_FALSE(registry.KeyExists("x"));
  // Without Shell there can be no command, so nothing that could be opened was registered.
  EXPECT_FALSE(registry.KeyExists("TrackingFile\\Shell"));
}

#ifdef _WIN32
// The association of the user is made and removed among the user's classes and found before one
// of the machine's, which stays as it was.
TEST_F(AssociationTest, TheUsersAssociationComesBeforeTheMachinesAndLeavesItAlone) {
  Store().WriteMachineStore({"[HKEY_CLASSES_ROOT\\.trk]", "@=\"TrackingFile\"", "",
                             "[HKEY_CLASSES_ROOT\\TrackingFile\\Shell\\Open\\Command]",
                             "@=\"machine.exe %1\""});
  const std::string machine = Store().MachineStoreText();
  // Detection falls back to the machine's classes when the user has none.
  EXPECT_TRUE(TrackAssociationInPlace());  // the machine's, with no association of the user

  Register(kIdNo, "C:\\Tools\\Route Mill\\routemill.exe");
  EXPECT_EQ(DefaultOf("TrackingFile\\Shell\\Open\\Command"),
            "\"C:\\Tools\\Route Mill\\routemill.exe\" \"%1\"");
  EXPECT_EQ(DefaultOf("TrackingFile\\DefaultIcon"), "C:\\Tools\\Route Mill\\routemill.exe,1");
  EXPECT_EQ(Store().MachineStoreText(), machine);

  RemoveTrackAssociation();
  // Only the header is left: everything registered went into the user's classes and has been
  // removed from there.
  EXPECT_EQ(StoreText(), "REGEDIT4\r\n\r\n");
  EXPECT_EQ(Store().MachineStoreText(), machine);
  // With the user's keys gone, the lookup reaches the machine's command again.
  EXPECT_EQ(DefaultOf("TrackingFile\\Shell\\Open\\Command"), "machine.exe %1");
  RemoveTrackAssociation();  // finds the machine's, and may not delete it
  EXPECT_EQ(Store().MachineStoreText(), machine);

  // A user's .trk of another type hides the machine's association.
  WriteStore({"[HKEY_CLASSES_ROOT\\.trk]", "@=\"OtherTrack\""});
  EXPECT_FALSE(TrackAssociationInPlace());
}
#endif

TEST(OpenCommandTest, QuotesThePathSoItStaysOneArgument) {
  struct Case {
    const char* path;
    const char* quoted;
  };
  // A quote inside the path gets a backslash, and backslashes are doubled only where a quote
  // follows. One backslash before a quote thus becomes three, two for itself and one for the
  // quote. A backslash at the end becomes two, because otherwise it would escape the closing
  // quote. Those within C:\Tools stay single.
  const Case cases[] = {
      {"C:\\Tools\\conv.exe", "\"C:\\Tools\\conv.exe\""},
      {"/opt/a b/routemill", "\"/opt/a b/routemill\""},
      {"/opt/x\" auto \"/y", "\"/opt/x\\\" auto \\\"/y\""},
      {"/opt/back\\\"slash", "\"/opt/back\\\\\\\"slash\""},
      {"/opt/ends\\", "\"/opt/ends\\\\\""},
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedCommandArgument(c.path), c.quoted) << c.path;
  // The path is quoted before auto and "%1" are added, so a quote inside it cannot end the
  // argument early.
  EXPECT_EQ(OpenCommand("/x\"y", true), "\"/x\\\"y\" auto \"%1\"");
}

}  // namespace
}  // namespace routemill
