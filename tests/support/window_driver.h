#pragma once
// What the shared window cases (tests/support/window_cases/) need of a face: its main window and
// About box on a form, driven as the user drives them. Each face's tests implement it once with
// their toolkit; every name is a designer name of form/window_design.h.
#include <memory>
#include <string>
#include <vector>

#include "form/sdi_app_form.h"

namespace routemill {

enum class TKey { Tab, Return, Escape, Left, Right, Up, Down, Home, End, PageUp, Backspace };

// A control's place and size in its parent, in pixels at 96 pixels per inch.
struct TPlace {
  int Left, Top, Width, Height;
};

class TWindowDriver {
 public:
  virtual ~TWindowDriver() = default;

  // The window to pass the form's changes on to.
  virtual TFormEvents& Events() = 0;
  // The main window on the screen and active, so that keys and clicks reach it.
  virtual void Display() = 0;
  // Lays the main window out in another font family than the designed one.
  virtual void UseFontFamily(const char* family) = 0;

  virtual bool Has(const char* name) const = 0;
  virtual void Focus(const char* name) = 0;
  // The designer name of the control that has the focus; empty when none of them has it.
  virtual std::string FocusName() const = 0;
  // A key pressed and released, as the window system delivers it.
  virtual void Press(TKey key) = 0;
  // Characters typed one by one.
  virtual void Type(const std::string& characters) = 0;
  // A click with the left mouse button, at a point that many pixels from the control's top left
  // corner, or from its bottom right one when negative.
  virtual void Click(const char* name, int x = 4, int y = 4) = 0;
  // Drops the list down and takes an entry from the open list as a mouse click or Enter does.
  virtual void ChooseFromList(const char* name, int index) = 0;
  virtual void CloseList(const char* name) = 0;
  // Selects the whole text of an edit or of a list's edit part.
  virtual void SelectAll(const char* name) = 0;
  // The title bar's close box.
  virtual void CloseWindow() = 0;

  // The text of an edit, the memo or the width list's edit part, in the code page.
  virtual std::string Text(const char* name) const = 0;
  // The shown caption of a label, button, check box or group; the selected entry of a list.
  virtual std::string Caption(const char* name) const = 0;
  virtual bool Enabled(const char* name) const = 0;
  virtual bool Shown(const char* name) const = 0;
  virtual bool Checked(const char* name) const = 0;
  // The selected index of a list (-1 for none), the position of the slider.
  virtual int Value(const char* name) const = 0;
  virtual bool ListDropped(const char* name) const = 0;
  virtual TPlace Place(const char* name) const = 0;
  // The width that the widest entry of a list takes in its open list.
  virtual int OpenListWidth(const char* name) const = 0;
  // The width and height the control's caption takes in its font.
  virtual TPlace CaptionExtent(const char* name) const = 0;
  // The first visible character of an edit.
  virtual int FirstVisibleCharacter(const char* name) const = 0;

  virtual bool AboutShown() const = 0;
  // Whether the box is the active window, in front of the main window.
  virtual bool AboutInFront() const = 0;
  // How many About boxes are shown.
  virtual int AboutBoxesShown() const = 0;
  virtual std::string AboutFocusName() const = 0;
  // The About box's window caption and client size.
  virtual std::string AboutTitle() const = 0;
  virtual TPlace AboutClientArea() const = 0;
  // The parent's designer name (the box's own name for the box) of an About box component.
  virtual std::string AboutParent(const char* name) const = 0;
  virtual std::string AboutCaption(const char* name) const = 0;
  virtual TPlace AboutPlace(const char* name) const = 0;
  // The pixel height of the font an About box component shows its text in.
  virtual int AboutTextSize(const char* name) const = 0;
  // Whether the component's text, broken at its width, fits its height.
  virtual bool AboutTextFits(const char* name) const = 0;
  virtual bool AboutHasIcon() const = 0;
  // The box's screen position; moving it.
  virtual TPlace AboutFrame() const = 0;
  virtual void MoveAbout(int left, int top) = 0;
  virtual void MinimiseAbout() = 0;
  virtual bool AboutMinimised() const = 0;
  // A key pressed in the box, to its focused control.
  virtual void PressInAbout(TKey key) = 0;
  virtual void ClickAboutOk() = 0;
  // The title bar's close box of the About box.
  virtual void CloseAbout() = 0;

  // Pictures of the client areas, written into <build>/screenshots/<file>.
  virtual bool SaveWindowPicture(const std::string& file) = 0;
  virtual bool SaveAboutPicture(const std::string& file) = 0;
  // A list dropped down, with its open list.
  virtual bool SaveListPicture(const char* name, const std::string& file) = 0;
};

// Made by each face's tests: the face's window and About box on the form.
std::unique_ptr<TWindowDriver> MakeWindowDriver(TSDIAppForm& form);

}  // namespace routemill
