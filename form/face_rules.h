#pragma once
// What both faces do with the user's input where the toolkits differ, decided once. A face maps
// its toolkit's events onto these questions and does what the answer says.
#include <string_view>

#include "form/window_design.h"

namespace routemill {

// A character that counts as typed into a text: any but the control characters (Backspace,
// Delete, Tab, Enter and the like).
inline bool IsTypedCharacter(char32_t character) {
  return character >= U' ' && !(character >= 0x7F && character < 0xA0);
}

// The width list drops down at the first typed character: after an edit of its text, whether
// the closed list is to drop down.
inline bool WidthListDropsDown(bool typed_character, std::string_view text, bool dropped) {
  return typed_character && !text.empty() && !dropped;
}

// Enter without modifiers clicks a push button that has the focus, as Space does.
inline bool EnterClicksFocused(TComponentKind kind) {
  return kind == TComponentKind::PushButton || kind == TComponentKind::DefaultButton;
}

// A text that the program puts into an edit shows its start: the caret goes to this position,
// with nothing selected, and the field scrolls to it.
inline constexpr int kProgramTextCaret = 0;

}  // namespace routemill
