// The program entry on Windows: the form and its start-up sequence, then the Win32 window and the
// message loop unless an automatic conversion has already ended the program.
#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "app/test_seam.h"
#include "form/sdi_app_form.h"
#include "platform/executable_path.h"
#include "ui_win32/about_box.h"
#include "ui_win32/message_loop.h"
#include "ui_win32/sdi_app_window.h"
#include "ui_win32/user_dialogs.h"
#include "ui_win32/wide_text.h"

namespace {

// The arguments after the program name, split by the system's rules, in the code page.
std::vector<std::string> CommandLineArguments() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> result;
  for (int i = 1; i < count; ++i) result.push_back(routemill::ToAnsi(arguments[i]));
  LocalFree(arguments);
  return result;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
  using namespace routemill;
  const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);

  TWin32UserDialogs system_dialogs;
  const std::unique_ptr<TTestSeam> test_seam = TestSeamFromEnvironment(ProcessWaitingMessages);
  TUserDialogs& dialogs = test_seam ? test_seam->Dialogs() : system_dialogs;

  TSDIAppForm SDIAppForm(dialogs);
  if (test_seam) SDIAppForm.SetEvents(&test_seam->Events(nullptr));
  SDIAppForm.FormShow({ExecutablePath(), CommandLineArguments()});
  if (test_seam) test_seam->AfterStartUp(SDIAppForm);
  // After a completed automatic conversion (also one whose settings could not be stored) the
  // window would vanish as soon as the loop starts, so the program ends here.
  if (SDIAppForm.IsEndRequested()) return 0;

  TAboutBox AboutBox;
  TSDIAppWindow window(SDIAppForm, AboutBox);
  system_dialogs.SetOwner(window.Handle());
  SDIAppForm.SetEvents(test_seam ? &test_seam->Events(&window) : &window);
  window.ShowCentred(show_command);
  RunMessageLoop(window, AboutBox);
  SDIAppForm.SetEvents(nullptr);
  system_dialogs.SetOwner(nullptr);
  return 0;
}
