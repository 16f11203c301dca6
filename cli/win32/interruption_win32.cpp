#include "cli/win32/interruption.h"

#include <windows.h>

#include "platform/file_io.h"

namespace routemill {
namespace {

constexpr UINT kControlCExit = 0xC000013A;

BOOL WINAPI OnConsoleEvent(DWORD) {
  RemoveUnfinishedFiles();
  // Nothing else runs: no thread of the conversion may write on.
  ::TerminateProcess(::GetCurrentProcess(), kControlCExit);
  return TRUE;
}

}  // namespace

void EndCleanlyOnInterruption() { ::SetConsoleCtrlHandler(&OnConsoleEvent, TRUE); }

}  // namespace routemill
