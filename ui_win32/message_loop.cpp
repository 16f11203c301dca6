/*
 * Takes messages from the thread's queue and dispatches them; the main loop first offers each one
 * to both windows for their dialog keys.
 */
#include "ui_win32/message_loop.h"

#include <windows.h>

#include "ui_win32/about_box.h"
#include "ui_win32/sdi_app_window.h"

namespace routemill {

void RunMessageLoop(TSDIAppWindow& window, TAboutBox& about_box) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.TranslateDialogKey(message) || about_box.TranslateDialogKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void ProcessWaitingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // PeekMessageW has removed the quit message, so it is posted again for RunMessageLoop to end
      // on.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace routemill
