// The width list's completion and the colour list's entries and custom colour.
#include "convert/color_entries.h"
#include "form_sandbox.h"
#include "platform/system_colors.h"

namespace routemill {
namespace {

using WidthBoxTest = FormSandbox;

// Completion happens only for a typed character, so that deleting does not bring back what was
// just removed. Typing 4 finds the item with index 3, and the completed part starts at 1, right
// behind the typed character. Since no item begins with 12, that text stays as typed with no item
// selected.
TEST_F(WidthBoxTest, ATypedCharacterCompletesToTheItemItBeginsAnyOtherEditSelectsNothing) {
  struct Case {
    const char* text;
    bool typed_character;
    int index;
    const char* shown;
    int completion_start;
  };
  const Case cases[] = {
      {"4", true, 3, "4", 1},
      {"12", true, -1, "12", TWidthBox::kNoCompletion},
      {"", true, -1, "", TWidthBox::kNoCompletion},
      {"4", false, -1, "4", TWidthBox::kNoCompletion},  // Backspace, Delete, pasting
      {"x", true, -1, "x", TWidthBox::kNoCompletion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Selects another item first, so an index of -1 afterwards shows that the edit itself dropped
    // the selection.
    form_->WidthItemChosen(2);
    form_->WidthTextEdited(c.text, c.typed_character);
    EXPECT_EQ(form_->ComboBox1.ItemIndex(), c.index);
    EXPECT_EQ(form_->ComboBox1.Text(), c.shown);
    EXPECT_EQ(form_->ComboBox1.CompletionStart(), c.completion_start);
    EXPECT_EQ(form_->ReadSettings().WidthText, c.shown);
    EXPECT_EQ(form_->ReadSettings().WidthIndex, c.index);
  }
}

TEST_F(WidthBoxTest, AnIndexOutsideTheListSelectsNothingAndEmptiesTheText) {
  // Tries both sides of the range, with 9 as the nearest index above it. Index 4, showing 5, is
  // chosen again each time so that there is a text to empty.
  for (int index : {-1, 9, 100}) {
    form_->WidthItemChosen(4);
    EXPECT_EQ(form_->ComboBox1.Text(), "5");
    form_->WidthItemChosen(index);
    EXPECT_EQ(form_->ComboBox1.ItemIndex(), -1) << index;
    EXPECT_EQ(form_->ComboBox1.Text(), "") << index;
  }
}

using ColorBoxTest = FormSandbox;

// Plain values hold red in the lowest byte and blue in the third: 255 is red, and 16711680, which
// is 0xFF0000, is blue. System colours are an index added to -16777216, so index 10 is stored as
// 0xFF00000A.
TEST_F(ColorBoxTest, HoldsTheFiftyOneEntriesWithTheirValues) {
  const auto entries = ColorEntries();
  ASSERT_EQ(entries.size(), 51u);
  EXPECT_STREQ(entries[0].Name, "Individuell...");
  EXPECT_EQ(entries[10].Value, 255) << entries[10].Name;
  EXPECT_EQ(entries[18].Value, 15780518) << entries[18].Name;
  EXPECT_EQ(entries[21].Value, -16777216 + 10) << entries[21].Name;
  EXPECT_EQ(entries[50].Value, -16777216 + 8) << entries[50].Name;
  form_->ColorEntryChosen(13, false);
  EXPECT_EQ(form_->ReadSettings().LineColor, 16711680) << "Blau";
}

// The second argument tells a pick from the list from a move by keyboard. Without that difference,
// passing over the custom entry with the arrow keys would open the dialog.
TEST_F(ColorBoxTest, TheCustomEntryTakesAColourThroughTheDialogOnlyWhenPickedFromTheList) {
  form_->ColorEntryChosen(13, false);
  form_->ColorEntryChosen(kCustomColorEntry, false);  // moved onto it with the arrow keys
  EXPECT_TRUE(dialogs_.color_presets.empty());
  EXPECT_EQ(form_->ColorBox1.ItemIndex(), kCustomColorEntry);
  EXPECT_EQ(form_->ReadSettings().LineColor, 0) << "black until a colour is chosen";

  dialogs_.color_answer = 0x123456;
  form_->ColorEntryChosen(kCustomColorEntry, true);
  EXPECT_EQ(form_->ReadSettings().LineColor, 0x123456);

  // Leaves the custom entry so that the next pick has to return to it. The dialog must then start
  // from 0x123456, the entry's own colour, not from the colour of entry 3.
  form_->ColorEntryChosen(3, false);
  dialogs_.color_answer.reset();  // Cancel: the entry keeps its colour and is selected
  form_->ColorEntryChosen(kCustomColorEntry, true);
  // Two openings in all: the first started from black, the second from the colour chosen in the
  // first.
  EXPECT_EQ(dialogs_.color_presets, (std::vector<std::int32_t>{0, 0x123456}));
  EXPECT_EQ(form_->ColorBox1.ItemIndex(), kCustomColorEntry);
  EXPECT_EQ(form_->ReadSettings().LineColor, 0x123456);
}

// A value that matches no entry is put on the custom entry. The dialog needs a real colour, so
// index 5 is taken from 0x80000005 and resolved in the list's form, 0xFF000005. The setting itself
// keeps the reference, and Cancel must not replace it with the resolved colour.
TEST_F(ColorBoxTest, TheDialogStartsFromTheColourASystemColourReferenceShows) {
  WriteFile("routemill.ini", "[googleearth]\ncolor=-2147483643\n");  // 0x80000005: not listed
  StartUp();
  ASSERT_EQ(form_->ColorBox1.ItemIndex(), kCustomColorEntry);
  form_->ColorEntryChosen(kCustomColorEntry, true);
  EXPECT_EQ(dialogs_.color_presets,
            std::vector<std::int32_t>{static_cast<std::int32_t>(
                ResolveColorValue(static_cast<std::int32_t>(0xFF000005u)))});
  EXPECT_EQ(form_->ReadSettings().LineColor, -2147483643) << "kept on Cancel";
}

}  // namespace
}  // namespace routemill
