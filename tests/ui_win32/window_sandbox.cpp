/*
 * Plays the user on a real window: Press and Click put input into the system's queue, and Pump
 * then handles it on the same thread. Display has to come first, because keys go to the foreground
 * window. A request to end the program stays in the queue through Pump until TakeQuitRequests
 * removes it.
 */
#include "window_sandbox.h"

#include "ui_win32/wide_text.h"

namespace routemill {

std::string AnsiText(HWND control) { return ToAnsi(WindowText(control)); }

std::string WindowSandbox::FocusName() const {
  // Climbs from the focused window to the first one the form knows, so the edit inside ComboBox1
  // gives "ComboBox1". The result is empty when nothing on the way is known.
  for (HWND focus = GetFocus(); focus; focus = GetParent(focus)) {
    for (std::size_t i = 0; i < kComponentCount; ++i) {
      if (window_->Control(TComponent(i)) == focus) return ComponentName(TComponent(i));
    }
  }
  return {};
}

void WindowSandbox::Display() {
  window_->ShowCentred();
  SetForegroundWindow(window_->Handle());
  Pump();
}

void WindowSandbox::Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Puts the request back for TakeQuitRequests and returns at once; going on would fetch it
      // again without end.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    // Dialog keys are offered first, and one that is taken is not dispatched to the control as
    // well.
    if (window_->TranslateDialogKey(message) || about_box_.TranslateDialogKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void WindowSandbox::Press(std::initializer_list<WORD> keys) {
  for (const WORD key : keys) {
    INPUT strokes[2] = {};
    for (INPUT& stroke : strokes) {
      stroke.type = INPUT_KEYBOARD;
      stroke.ki.wVk = key;
      stroke.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    }
    strokes[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, strokes, sizeof(INPUT));
    // Handled key by key, so the next one goes to wherever this one moved the focus.
    Pump();
  }
}

void WindowSandbox::Click(HWND control, POINT point) {
  ClientToScreen(control, &point);
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  INPUT clicks[3] = {};
  for (INPUT& click : clicks) click.type = INPUT_MOUSE;
  // Absolute positions run over 65536 steps, and the added 1 makes up for rounding. At a width of
  // 1920, x = 100 gives 3413, which falls back to pixel 99; 3414 lands on 100.
  clicks[0].mi.dx = MulDiv(point.x, 65536, width) + 1;
  clicks[0].mi.dy = MulDiv(point.y, 65536, height) + 1;
  clicks[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(3, clicks, sizeof(INPUT));
  Pump();
}

int WindowSandbox::TakeQuitRequests() {
  int count = 0;
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) ++count;
  return count;
}

}  // namespace routemill
