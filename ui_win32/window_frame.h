#pragma once
// What the program's two windows share: the window class, the fixed dialog frame with its
// system menu, the client size for a DPI, and the centring.
#include <windows.h>

namespace routemill {

// Registers the class once per process; the background is the button face.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, bool with_program_icon);

// Of the system menu only Move and Close remain, as on a fixed dialog frame.
void KeepMoveAndClose(HWND window);

// Sizes the window so that its client area is width × height pixels at 96 DPI, scaled for dpi.
void SetClientSize(HWND window, int width, int height, UINT dpi);

enum class TCentreArea { WorkArea, WholeScreen };

// Centres the window's frame on its monitor's work area or whole screen.
void CentreOnMonitor(HWND window, TCentreArea area);

}  // namespace routemill
