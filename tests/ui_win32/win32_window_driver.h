#pragma once
// The shared window cases driven through Win32: the Win32 window and About box on the form, keys
// and clicks sent as the user's input and handled by the program's loop. The Win32-only cases use
// it directly.
#include <windows.h>

#include <initializer_list>

#include "support/window_driver.h"
#include "ui_win32/about_box.h"
#include "ui_win32/sdi_app_window.h"

namespace routemill {

class TWin32WindowDriver : public TWindowDriver {
 public:
  explicit TWin32WindowDriver(TSDIAppForm& form) : window_(form, about_box_) {}
  ~TWin32WindowDriver() override;

  TSDIAppWindow& Window() { return window_; }
  TAboutBox& AboutBox() { return about_box_; }
  // The control of the given designer name.
  HWND Find(const char* name) const;
  // Handles the waiting messages as the program's loop does, the dialog keys included.
  void Pump();
  // Keys as the user types them, each pressed and released, handled by the loop.
  void PressKeys(std::initializer_list<WORD> keys);
  // A click with the left mouse button at a point of the control's client area.
  void ClickAt(HWND control, POINT point);
  // How many requests to end the program wait in the queue; takes them out.
  int TakeQuitRequests();

  TFormEvents& Events() override { return window_; }
  void Display() override;
  void UseFontFamily(const char* family) override;
  bool Has(const char* name) const override;
  void Focus(const char* name) override;
  std::string FocusName() const override;
  void Press(TKey key) override;
  void Type(const std::string& characters) override;
  void Click(const char* name, int x, int y) override;
  void ChooseFromList(const char* name, int index) override;
  void CloseList(const char* name) override;
  void SelectAll(const char* name) override;
  void CloseWindow() override;
  std::string Text(const char* name) const override;
  std::string Caption(const char* name) const override;
  bool Enabled(const char* name) const override;
  bool Shown(const char* name) const override;
  bool Checked(const char* name) const override;
  int Value(const char* name) const override;
  bool ListDropped(const char* name) const override;
  TPlace Place(const char* name) const override;
  int OpenListWidth(const char* name) const override;
  TPlace CaptionExtent(const char* name) const override;
  int FirstVisibleCharacter(const char* name) const override;
  bool AboutShown() const override;
  bool AboutInFront() const override;
  int AboutBoxesShown() const override;
  std::string AboutFocusName() const override;
  std::string AboutTitle() const override;
  TPlace AboutClientArea() const override;
  std::string AboutParent(const char* name) const override;
  std::string AboutCaption(const char* name) const override;
  TPlace AboutPlace(const char* name) const override;
  int AboutTextSize(const char* name) const override;
  bool AboutTextFits(const char* name) const override;
  bool AboutHasIcon() const override;
  TPlace AboutFrame() const override;
  void MoveAbout(int left, int top) override;
  void MinimiseAbout() override;
  bool AboutMinimised() const override;
  void PressInAbout(TKey key) override;
  void ClickAboutOk() override;
  void CloseAbout() override;
  bool SaveWindowPicture(const std::string& file) override;
  bool SaveAboutPicture(const std::string& file) override;
  bool SaveListPicture(const char* name, const std::string& file) override;

 private:
  // Pixels of the window's DPI as pixels at 96 DPI.
  int Unscaled(int pixels) const;
  TPlace PlaceIn(HWND control, HWND parent) const;

  TAboutBox about_box_;
  TSDIAppWindow window_;
};

}  // namespace routemill
