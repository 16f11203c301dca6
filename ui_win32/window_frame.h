#pragma once
// What the program's two windows share: the window class, the fixed dialog frame with its
// system menu, the client size for a DPI, and the centring.
#include <windows.h>

namespace routemill {

// The window procedure of a window that belongs to an object of class Owner: CreateWindowExW gets
// the object as its lpParam; from WM_NCCREATE to WM_NCDESTROY the object's window_ names the
// window, and every message goes to the object's HandleMessage.
template <typename Owner>
LRESULT CALLBACK OwnedWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    owner->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  }
  auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!owner) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    owner->window_ = nullptr;
  }
  return owner->HandleMessage(message, wparam, lparam);
}

// Registers the class once per process; the background is the button face.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, bool with_program_icon);

// Of the system menu only Move and Close remain, as on a fixed dialog frame.
void KeepMoveAndClose(HWND window);

// Sizes the window so that its client area is width × height pixels at 96 DPI, scaled for dpi.
void SetClientSize(HWND window, int width, int height, UINT dpi);

// After a change of DPI: moves the window to the place the system suggests (WM_DPICHANGED's
// lparam), keeping the size its new layout gave it.
void MoveToSuggestedPlace(HWND window, LPARAM suggested_place);

enum class TCentreArea { WorkArea, WholeScreen };

// Centres the window's frame on its monitor's work area or whole screen.
void CentreOnMonitor(HWND window, TCentreArea area);

}  // namespace routemill
