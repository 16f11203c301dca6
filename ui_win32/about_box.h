#pragma once
// The information box: program name, author line, disclaimers, what the program does, icon.
#include <windows.h>

#include <string_view>

#include "ui_win32/control_table.h"

namespace routemill {

// Made when it is first shown and reused: OK, Enter and the title bar's close button hide it,
// nothing destroys it before the program ends. Escape does nothing, since the box has no cancel
// button.
class TAboutBox {
 public:
  TAboutBox() = default;
  TAboutBox(const TAboutBox&) = delete;
  TAboutBox& operator=(const TAboutBox&) = delete;
  ~TAboutBox();

  // Shows the box without blocking its owner, or brings it to the front when shown; a box that
  // was minimised comes back as it was. The first showing centres it on the screen, later ones
  // keep the place where it was left.
  void ShowAbout(HWND owner);

  // nullptr before the first showing.
  HWND Handle() const { return window_; }
  HWND Control(std::string_view name) const { return controls_.Named(name); }

  // The dialog keys of a message taken from the loop. True when the message has been handled.
  bool TranslateDialogKey(MSG& message);

  void OKButtonClick();

 private:
  template <typename Owner>
  friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void Create(HWND owner);
  void ApplyDpi(UINT dpi);
  bool WrappedTextsFit(HFONT font) const;

  HWND window_ = nullptr;
  TControlTable controls_;
  HFONT font_ = nullptr;
};

}  // namespace routemill
