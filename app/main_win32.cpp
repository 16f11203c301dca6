// The program entry on Windows: the form and its start-up sequence, then the Win32 window and the
// message loop unless an automatic conversion has already ended the program.
#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "app/win32_face.h"
#include "platform/executable_path.h"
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
  TReadyFace face(MakeWin32Face(show_command));
  return RunProgram(face, {ExecutablePath(), CommandLineArguments()});
}
