#pragma once
// The line-width list as a Win32 control: items "1" to "9" with an edit part. It tells whether
// the last edit of its text was a typed character; the form decides the completion and the
// selection, which the window then shows.
#include <windows.h>

namespace routemill {

class TWidthList {
 public:
  TWidthList() = default;
  TWidthList(const TWidthList&) = delete;
  TWidthList& operator=(const TWidthList&) = delete;
  ~TWidthList();

  // Fills the list and watches the keys of its edit part.
  void Attach(HWND list);

  HWND List() const { return list_; }
  HWND EditPart() const { return edit_; }
  bool Dropped() const;

  // Whether the edit just reported was a typed character (not Backspace, Delete, a paste or
  // any other edit); the answer is given once per edit.
  bool TakeTypedCharacter();

 private:
  static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR id, DWORD_PTR self);

  HWND list_ = nullptr;
  HWND edit_ = nullptr;
  bool typed_character_ = false;
};

}  // namespace routemill
