/*
 * Decides from environment variables alone, so it needs no GUI library; one non-empty variable is
 * enough to let the program go on.
 */
#include "app/display_check.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace routemill {

bool DisplayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

void ExitUnlessDisplay() {
  if (DisplayNamed()) return;
  std::fputs(
      "routemill: no display to show the window on (DISPLAY, WAYLAND_DISPLAY and "
      "QT_QPA_PLATFORM are unset); 'routemill auto TRACK' and 'routemill-convert' work without "
      "one\n",
      stderr);
  // std::exit does not unwind the stack: the callers' local objects are not destroyed.
  std::exit(1);
}

}  // namespace routemill
