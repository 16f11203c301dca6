/*
 * Holds the setters behind the components' state. Each one first brings its input into the form
 * that is stored, where that is needed, and returns without a word when nothing would change;
 * otherwise it stores the value and then notifies the sink, which can thus read the new state
 * during the call.
 */
#include "form/components.h"

#include <algorithm>

#include "convert/color_entries.h"

namespace routemill {
namespace {

// In the order of TComponent, whose values index this array; a name left out would shift the later
// ones and leave a null pointer at the end.
constexpr std::array<const char*, kComponentCount> kNames = {
    "Edit1",     "Edit2",     "Edit3",     "Edit4",     "Edit5",     "Edit6",     "Edit7",
    "Edit8",     "Memo1",     "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
    "CheckBox6", "ColorBox1", "ComboBox1", "TrackBar1", "Panel1",    "Panel2",    "Button1",
    "Button2",   "Button3",   "Button4",   "Button5",   "Button6",   "Button7",
};

// Every line break (CR LF, a CR alone, an LF alone) as CR LF.
std::string WithCrLfBreaks(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      result += c;
      continue;
    }
    // Skips the LF of a pair, so CR LF gives one break but LF CR gives two.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    result += "\r\n";
  }
  return result;
}

bool BeginsIgnoringAsciiCase(const std::string& item, const std::string& text) {
  // The size test keeps std::equal inside item. An empty text begins every item, so TextEdited
  // rules it out beforehand.
  return text.size() <= item.size() &&
         std::equal(text.begin(), text.end(), item.begin(), [](char a, char b) {
           const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
           return lower(a) == lower(b);
         });
}

}  // namespace

const char* ComponentName(TComponent component) {
  return kNames[static_cast<std::size_t>(component)];
}

void TControl::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Notify();
}

void TEdit::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Notify();
}

void TMemo::SetText(const std::string& text) {
  // Converted before comparing, so a text that differs only in its kind of line breaks is no
  // change.
  std::string broken = WithCrLfBreaks(text);
  if (text_ == broken) return;
  text_ = std::move(broken);
  Notify();
}

void TCheckBox::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Notify();
  // Runs last, so the handler finds the new state stored and the sink told.
  on_click_();
}

void TPanel::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Notify();
}

std::int32_t TColorBox::Value() const {
  return item_index_ == kCustomColorEntry ? custom_color_ : ColorEntries()[item_index_].Value;
}

void TColorBox::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(ColorEntries().size()) || index == item_index_) return;
  item_index_ = index;
  Notify();
}

void TColorBox::SetCustomColor(std::int32_t value) {
  if (custom_color_ == value) return;
  custom_color_ = value;
  Notify();
}

void TColorBox::SelectValue(std::int32_t value) {
  const int entry = ColorEntryOfValue(value);
  // The colour goes first: when the custom entry is then selected, Value() already gives the new
  // one.
  if (entry == kCustomColorEntry) SetCustomColor(value);
  SetItemIndex(entry);
}

std::string TWidthBox::ItemText(int index) {
  return index >= 0 && index < kItemCount ? std::to_string(index + 1) : std::string();
}

void TWidthBox::Set(int index, std::string text, int completion_start) {
  // All three count: "3" picked from the list and "3" typed differ only in completion_start, -1
  // against 1.
  if (item_index_ == index && text_ == text && completion_start_ == completion_start) return;
  item_index_ = index;
  text_ = std::move(text);
  completion_start_ = completion_start;
  Notify();
}

void TWidthBox::SetItemIndex(int index) {
  if (index < 0 || index >= kItemCount) index = -1;
  Set(index, ItemText(index), kNoCompletion);
}

void TWidthBox::TextEdited(std::string text, bool typed_character) {
  if (typed_character && !text.empty()) {
    for (int i = 0; i < kItemCount; ++i) {
      // Items are single digits, so "5" selects index 4, while "12" matches none and stays as free
      // text.
      if (BeginsIgnoringAsciiCase(ItemText(i), text)) {
        const int typed_length = static_cast<int>(text.size());
        Set(i, ItemText(i), typed_length);
        return;
      }
    }
  }
  Set(-1, std::move(text), kNoCompletion);
}

void TTrackBar::SetPosition(int position) {
  position = std::clamp(position, kMin, kMax);
  if (position_ == position) return;
  position_ = position;
  Notify();
}

}  // namespace routemill
