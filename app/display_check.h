#pragma once
// Whether the window system can be reached before the face (and with it Qt) is loaded.

namespace routemill {

// True when DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set and not empty: Qt then has a
// platform to show windows on (or says itself why not).
bool DisplayNamed();

// Ends the program with exit code 1 and one line on stderr, naming what works without a display,
// unless DisplayNamed(). Call it before the window is shown.
void ExitUnlessDisplay();

}  // namespace routemill
