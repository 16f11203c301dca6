#include "ui_win32/width_list.h"

#include <commctrl.h>

#include "form/components.h"
#include "form/face_rules.h"
#include "ui_win32/wide_text.h"

namespace routemill {

TWidthList::~TWidthList() {
  if (edit_ && IsWindow(edit_)) RemoveWindowSubclass(edit_, EditProc, 0);
}

void TWidthList::Attach(HWND list) {
  list_ = list;
  for (int index = 0; index < TWidthBox::kItemCount; ++index) {
    SendMessageW(list, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(FromAnsi(TWidthBox::ItemText(index)).c_str()));
  }
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof(parts);
  GetComboBoxInfo(list, &parts);
  edit_ = parts.hwndItem;
  // The subclass keeps a plain pointer to this object, so the destructor removes it while the edit
  // part still exists.
  SetWindowSubclass(edit_, EditProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

bool TWidthList::Dropped() const { return SendMessageW(list_, CB_GETDROPPEDSTATE, 0, 0) != 0; }

bool TWidthList::TakeTypedCharacter() {
  const bool typed = typed_character_;
  typed_character_ = false;
  return typed;
}

// Every key starts a new edit; a printable character makes it a typed one.
LRESULT CALLBACK TWidthList::EditProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam,
                                      UINT_PTR, DWORD_PTR self) {
  auto& list = *reinterpret_cast<TWidthList*>(self);
  if (message == WM_KEYDOWN || message == WM_PASTE || message == WM_CUT || message == WM_CLEAR ||
      message == WM_UNDO)
    list.typed_character_ = false;
  if (message == WM_CHAR) list.typed_character_ = IsTypedCharacter(static_cast<char32_t>(wparam));
  return DefSubclassProc(edit, message, wparam, lparam);
}

}  // namespace routemill
