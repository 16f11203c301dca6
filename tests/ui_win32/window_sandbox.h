#pragma once
// The Win32 window on a form with the fake dialogs, for the cases that only the Win32 face has:
// the shared fixture with the Win32 driver at hand.
#include "win32_window_driver.h"
#include "window_case.h"

namespace routemill {

class WindowSandbox : public WindowCase {
 protected:
  TWin32WindowDriver& Win32() { return static_cast<TWin32WindowDriver&>(*window_); }
  HWND Find(const char* name) { return Win32().Find(name); }
};

}  // namespace routemill
