#pragma once
// The main window as a Win32 face of the form: standard controls that carry the designer names,
// show the form's components and hand every user input to the form. No rule lives here.
#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "form/sdi_app_form.h"
#include "ui_win32/control_table.h"
#include "ui_win32/width_list.h"

namespace routemill {

class TAboutBox;

class TSDIAppWindow : public TFormEvents {
 public:
  // Creates the window, hidden, with every component of the form as it stands; from then on it
  // shows each change the form tells it of.
  TSDIAppWindow(TSDIAppForm& form, TAboutBox& about_box);
  TSDIAppWindow(const TSDIAppWindow&) = delete;
  TSDIAppWindow& operator=(const TSDIAppWindow&) = delete;
  ~TSDIAppWindow() override;

  HWND Handle() const { return window_; }
  // The control of a component, or of any designer name (labels and group boxes too); nullptr
  // for a name the window does not have.
  HWND Control(TComponent component) const;
  HWND Control(std::string_view name) const;

  // Lays the window out anew in another font family than the designed one (for a system that
  // lacks it); controls whose captions do not fit grow to fit them.
  void UseFontFamily(std::wstring family);

  // Displays the window centred on the desktop's work area.
  void ShowCentred(int show_command = SW_SHOWNORMAL);

  // The dialog keys of a message taken from the loop: Tab and Shift+Tab follow the window's tab
  // order, Enter clicks a focused push button, Enter on the custom colour entry opens the colour
  // dialog; the rest of the standard dialog keys. True when the message has been handled.
  bool TranslateDialogKey(MSG& message);

  void ComponentChanged(TComponent component) override;
  void AboutRequested() override;

 private:
  template <typename Owner>
  friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void CreateControls();
  void ApplyDpi(UINT dpi);
  void Command(HWND control, int id, int code);
  void ColorListCommand(HWND list, int code);
  void WidthListCommand(int code);
  // Runs one input of the user on the form; a command that asked to end the program ends the
  // message loop once it is over.
  void Input(const std::function<void()>& input);
  void MirrorAll();
  void MirrorValue(TComponent component);
  void MirrorWidthList();
  void MoveFocus(HWND from, bool forward);
  void Activated(bool active);

  TSDIAppForm& form_;
  TAboutBox& about_box_;
  HWND window_ = nullptr;
  TControlTable controls_;
  std::array<HWND, kComponentCount> components_{};
  TWidthList width_list_;
  HFONT font_ = nullptr;
  std::wstring font_family_;
  UINT dpi_ = 96;
  // Set while a control is made to show its component: its notifications are no input.
  bool mirroring_ = false;
  // Set from the colour list's dropping down until a choice from it or its cancelling.
  bool color_list_open_ = false;
  std::int32_t shown_custom_color_ = 0;
  bool quit_posted_ = false;
  // The control that had the focus when the window was last deactivated.
  HWND focus_ = nullptr;
};

}  // namespace routemill
