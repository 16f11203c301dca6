#pragma once
// What the program needs of a window system: the system's dialogs and the main window on the
// form. The Qt face lives in a module of its own that the program loads only when something must
// be shown, so that a double-clicked track is converted without loading any GUI library.
#include <functional>

namespace routemill {

class TFormEvents;
class TSDIAppForm;
class TUserDialogs;

class TFace {
 public:
  virtual ~TFace() = default;

  virtual TUserDialogs& Dialogs() = 0;
  // Handles the events that are waiting, as a modal box does while it is open.
  virtual void ProcessEvents() = 0;
  // Displays the main window on the form and runs the event loop until the program ends. The
  // form tells its changes to what route returns for the window (the window itself, or something
  // that passes them on to it).
  virtual void RunWindow(TSDIAppForm& form,
                         const std::function<TFormEvents&(TFormEvents& window)>& route) = 0;
};

// The module's entry, looked up by this name.
using TFaceFactory = TFace* (*)(const char* program_name);
inline constexpr const char* kFaceFactoryName = "RoutemillCreateFace";

}  // namespace routemill
