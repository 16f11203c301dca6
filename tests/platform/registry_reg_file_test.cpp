/*
 * Tests the reader and writer of the REGEDIT4 text format, ParseRegFile and FormatRegFile, which
 * turn text into a tree of RegistryKeyNode and back. Most tests make a round trip, because text
 * that was written must read back as the same keys and values. Lines the reader does not
 * understand are part of that promise: they are kept verbatim in kept_lines and written again, and
 * the hard cases are those where a trailing backslash could join a kept line to its neighbour.
 * Only a wrong header makes parsing fail here.
 */
#include "platform/registry_reg_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace routemill {
namespace {

// Every data form the store meets, in the layout it writes itself.
constexpr char kCanonical[] =
    "REGEDIT4\r\n"
    "\r\n"
    "[HKEY_CLASSES_ROOT\\.trk]\r\n"
    "@=dword:0000002a\r\n"
    "\"Content Type\"=\"text/x-\\\"trk\\\" \\\\ log\"\r\n"
    "\r\n"
    "[HKEY_CLASSES_ROOT\\.trk\\Empty]\r\n"
    "\r\n"
    "[HKEY_CLASSES_ROOT\\Binary]\r\n"
    "@=hex:\r\n"
    "\"Expand\"=hex(2):25,54,45,4d,50,25,00\r\n"
    "\"Quad\"=hex(b):01,02,03,04,05,06,07,08\r\n"
    "\r\n"
    "[HKEY_CLASSES_ROOT\\Text]\r\n"
    "@=\"C:\\\\Tools\\\\conv.exe,1\"\r\n"
    "\"Broken\"=hex(1):61,0d,0a,62,00\r\n"
    "\r\n";

// The text is already in the writer's own layout, so it must come back byte for byte. "Broken" is
// string data written as hex because it contains 0d,0a, and a quoted value on one line cannot hold
// a line break.
TEST(RegFileTest, WritesBackEveryFormItReads) {
  const RegistryKeyNode root = ParseRegFile(kCanonical, "hkcr.reg");
  EXPECT_EQ(FormatRegFile(root), kCanonical);

  const RegistryKeyNode& trk = root.subkeys.at(0);
  // A dword is held as four bytes with the lowest first, so 0000002a becomes 2a,00,00,00. The
  // explicit length is needed because a plain literal would end at the first NUL.
  EXPECT_EQ(trk.default_value, (RegistryValue{kRegDword, std::string("\x2a\0\0\0", 4)}));
  // String data includes its closing NUL: 18 characters and the NUL make 19.
  EXPECT_EQ(trk.named_values.at(0).second.data, std::string("text/x-\"trk\" \\ log\0", 19));
  // Index 2, because Empty hangs below .trk and the root's own subkeys are .trk, Binary and Text.
  const RegistryKeyNode& text = root.subkeys.at(2);
  EXPECT_EQ(text.default_value,
            (RegistryValue{kRegSz, std::string("C:\\Tools\\conv.exe,1\0", 20)}));
}

// 200 bytes are far more than one line takes, so the writer must break the data with a comma and a
// backslash and indent the next line by two spaces. The limit of 80 characters does not include
// the line's CR LF.
TEST(RegFileTest, LongBinaryDataContinuesOverLinesAndReadsBack) {
  RegistryKeyNode root;
  std::string bytes;
  for (int i = 0; i < 200; ++i) bytes.push_back(static_cast<char>(i));
  root.SubKey("Big").default_value = RegistryValue{kRegBinary, bytes};
  const std::string text = FormatRegFile(root);
  EXPECT_NE(text.find(",\\\r\n  "), std::string::npos);
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    EXPECT_LE(end - start, 80u);
  }
  EXPECT_EQ(ParseRegFile(text, "hkcr.reg"), root);
}

TEST(RegFileTest, DataEndingInABackslashBeforeABlankLineIsKeptAlone) {
  // The blank line the writer puts after the kept line must not become part of it.
  const RegistryKeyNode root =
      ParseRegFile("REGEDIT4\n[HKEY_CLASSES_ROOT\\t]\n@=hex\\\n\n[HKEY_CLASSES_ROOT\\u]\n",
                   "hkcr.reg");
  ASSERT_EQ(root.subkeys.size(), 2u);
  EXPECT_EQ(root.subkeys[0].kept_lines, std::vector<std::string>{"@=hex\\"});
  RegistryKeyNode again = ParseRegFile(FormatRegFile(root), "hkcr.reg");
  again.subkeys[0].first_unreadable_line = root.subkeys[0].first_unreadable_line;
  EXPECT_EQ(again, root);
}

// The blank line between the two kept lines has to be kept as well. Without it the written text
// would have "05" right after "@=hex:\", and reading that again would join them into a value with
// the byte 05.
TEST(RegFileTest, AKeptLineEndingInABackslashDoesNotTakeInTheNextKeptLine) {
  const RegistryKeyNode root =
      ParseRegFile("REGEDIT4\n[HKEY_CLASSES_ROOT\\r]\n@=hex:\\\n\n05\n", "hkcr.reg");
  ASSERT_EQ(root.subkeys.size(), 1u);
  EXPECT_EQ(root.subkeys[0].kept_lines, (std::vector<std::string>{"@=hex:\\", "", "05"}));
  RegistryKeyNode again = ParseRegFile(FormatRegFile(root), "hkcr.reg");
  EXPECT_FALSE(again.subkeys.at(0).default_value);
  EXPECT_EQ(again.subkeys[0].kept_lines, root.subkeys[0].kept_lines);
}

// The key names "A" and "a" mean one key, which keeps the first spelling and gathers the values of
// both sections, so "x" lands in subkeys[0]. Indented values and a root name in small letters are
// accepted.
TEST(RegFileTest, AcceptsCommentsLfLinesAndKeysGivenTwice) {
  const RegistryKeyNode root = ParseRegFile(
      "REGEDIT4\n; made by hand\n[hkey_classes_root\\A]\n@=\"1\"\n[HKEY_CLASSES_ROOT\\a]\n"
      "  \"x\"=\"2\"\n[HKEY_CLASSES_ROOT\\B]\n",
      "hkcr.reg");
  ASSERT_EQ(root.subkeys.size(), 2u);
  EXPECT_EQ(root.subkeys[0].name, "A");
  EXPECT_EQ(root.subkeys[0].named_values.size(), 1u);
  // An empty text is an empty store and needs no header, unlike any text in the next test.
  EXPECT_EQ(ParseRegFile("", "hkcr.reg"), RegistryKeyNode{});
}

TEST(RegFileTest, RefusesATextWithoutTheHeaderNamingFileAndLine) {
  // The second text reaches the parser as the bytes FF FE and "R", since a const char* string ends
  // at its first NUL.
  for (const char* text : {"REGEDIT5\r\n", "\xff\xfeR\0E\0G\0", "[HKEY_CLASSES_ROOT\\a]\r\n"}) {
    SCOPED_TRACE(text);
    try {
      ParseRegFile(text, "/x/hkcr.reg");
      ADD_FAILURE() << "parsed";
    } catch (const ERegistryException& error) {
      EXPECT_EQ(std::string(error.what()),
                "Die Registrierungsdatei \"/x/hkcr.reg\" ist in Zeile 1 fehlerhaft");
    }
  }
}

// Each line the store cannot read stays verbatim, in its key or (outside any key it holds) after
// the header; what follows it is read on. first_unreadable_line is that of the key "a".
TEST(RegFileTest, KeepsLinesItCannotReadAndWritesThemBack) {
  struct Case {
    const char* text;
    const char* written;
    // Counted from 1 in the input text; 0 means that key "a" has no unreadable line.
    std::size_t unreadable_in_a;
  };
  const Case cases[] = {
      {"REGEDIT4\r\n; made by hand\r\n[HKEY_CLASSES_ROOT\\a]\r\n@=\"1\"\r\n",
       "REGEDIT4\r\n; made by hand\r\n\r\n[HKEY_CLASSES_ROOT\\a]\r\n@=\"1\"\r\n\r\n", 0},
      {"REGEDIT4\r\n[-HKEY_CLASSES_ROOT\\.trk]\r\n\r\n[HKEY_CLASSES_ROOT\\a]\r\n@=\"1\"\r\n",
       "REGEDIT4\r\n[-HKEY_CLASSES_ROOT\\.trk]\r\n\r\n[HKEY_CLASSES_ROOT\\a]\r\n@=\"1\"\r\n\r\n", 0},
      {"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Software]\r\n\"x\"=\"y\"\r\n[HKEY_CLASSES_ROOT\\a]\r\n",
       "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Software]\r\n\"x\"=\"y\"\r\n\r\n[HKEY_CLASSES_ROOT\\a]\r\n\r\n",
       0},
      {"REGEDIT4\r\n@=\"value before any key\"\r\n[HKEY_CLASSES_ROOT\\a]\r\n",
       "REGEDIT4\r\n@=\"value before any key\"\r\n\r\n[HKEY_CLASSES_ROOT\\a]\r\n\r\n", 0},
      {"REGEDIT4\r\n[HKEY_CLASSES_ROOT\\a\r\n\"x\"=\"y\"\r\n[HKEY_CLASSES_ROOT\\a]\r\n",
       "REGEDIT4\r\n[HKEY_CLASSES_ROOT\\a\r\n\"x\"=\"y\"\r\n\r\n[HKEY_CLASSES_ROOT\\a]\r\n\r\n", 0},
      {"REGEDIT4\n[HKEY_CLASSES_ROOT\\a]\n@=qword:1\n\"n\"=\"v\"\n  ; note\n",
       "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\a]\r\n\"n\"=\"v\"\r\n@=qword:1\r\n  ; note\r\n\r\n", 3},
      {"REGEDIT4\r\n[HKEY_CLASSES_ROOT\\a]\r\n\"q\"=hex(b):01,\\\r\n  zz\r\n@=-\r\nnot a value\r\n",
       "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\a]\r\n\"q\"=hex(b):01,\\\r\n  zz\r\n@=-\r\nnot a value\r\n"
       "\r\n",
       3},
      {"REGEDIT4\r\n[HKEY_CLASSES_ROOT\\a]\r\n@=\"bad \\n escape\"\r\n@=dword:123456789\r\n",
       "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\a]\r\n@=\"bad \\n escape\"\r\n@=dword:123456789\r\n\r\n",
       3},
  };
  // Within a key the readable values are written before the kept lines: "n" comes out ahead of
  // "@=qword:1", although it followed it in the input. After an unknown or damaged key line,
  // values are kept as text too, so "x" never ends up in a wrong key.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const RegistryKeyNode root = ParseRegFile(c.text, "hkcr.reg");
    EXPECT_EQ(FormatRegFile(root), c.written);
    // Writing must settle after one pass: reading the written text and writing it again changes
    // nothing.
    EXPECT_EQ(FormatRegFile(ParseRegFile(c.written, "hkcr.reg")), c.written);
    ASSERT_EQ(root.subkeys.size(), 1u);
    EXPECT_EQ(root.subkeys[0].first_unreadable_line, c.unreadable_in_a);
  }
}

// Data that cannot be read takes no continuation line with it, so a key line after it is still a
// key line, and the file reads back the same after writing.
TEST(RegFileTest, UnreadableDataTakesNoContinuationLines) {
  const std::string text =
      "REGEDIT4\r\n[HKEY_CLASSES_ROOT\\a]\r\n\"x\"=hex:zz,\\\r\n[HKEY_CLASSES_ROOT\\b]\r\n"
      "@=\"1\"\r\n";
  const std::string written =
      "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\a]\r\n\"x\"=hex:zz,\\\r\n\r\n[HKEY_CLASSES_ROOT\\b]\r\n"
      "@=\"1\"\r\n\r\n";
  const RegistryKeyNode root = ParseRegFile(text, "hkcr.reg");
  EXPECT_EQ(root.subkeys.size(), 2u);
  EXPECT_EQ(FormatRegFile(root), written);
  EXPECT_EQ(FormatRegFile(ParseRegFile(written, "hkcr.reg")), written);
}

// Half a million levels rule out a function that calls itself once per level, in parsing as well
// as in freeing. The test itself walks down with a pointer for the same reason.
TEST(RegFileTest, KeysNestedFarBeyondAnyStackAreReadAndFreed) {
  constexpr std::size_t kDepth = 500'000;
  std::string text = "REGEDIT4\r\n[HKEY_CLASSES_ROOT";
  for (std::size_t i = 0; i < kDepth; ++i) text += "\\k";
  text += "]\r\n@=\"bottom\"\r\n";

  // Held by pointer so that the tree is freed at a definite step, the reset at the end.
  auto root = std::make_unique<RegistryKeyNode>(ParseRegFile(text, "hkcr.reg"));
  const RegistryKeyNode* key = root.get();
  std::size_t depth = 0;
  for (; !key->subkeys.empty(); ++depth) key = &key->subkeys.front();
  EXPECT_EQ(depth, kDepth);
  EXPECT_TRUE(key->default_value);
  root.reset();
}

}  // namespace
}  // namespace routemill
