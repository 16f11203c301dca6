/*
 * Keeps a list of paths and, on a console event, deletes them along with the unfinished outputs
 * before ending the process. Windows calls the handler on a thread of its own, so the list's mutex
 * guards it against threads that are adding or forgetting paths at that moment.
 */
#include "cli/win32/interruption.h"

#include <windows.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/file_io.h"

namespace routemill {
namespace {

constexpr UINT kControlCExit = 0xC000013A;

struct TFilesToRemove {
  std::mutex Lock;
  std::vector<std::wstring> Paths;

  static TFilesToRemove& Get() {
    static auto* files = new TFilesToRemove;  // never destroyed: used until the very end
    return *files;
  }
};

BOOL WINAPI OnConsoleEvent(DWORD) {
  RemoveUnfinishedFiles();
  TFilesToRemove& files = TFilesToRemove::Get();
  {
    const std::lock_guard lock(files.Lock);
    for (const std::wstring& path : files.Paths) ::DeleteFileW(path.c_str());
  }
  // Nothing else runs: no thread of the conversion may write on.
  ::TerminateProcess(::GetCurrentProcess(), kControlCExit);
  return TRUE;
}

}  // namespace

void EndCleanlyOnInterruption() { ::SetConsoleCtrlHandler(&OnConsoleEvent, TRUE); }

void RemoveOnInterruption(const std::wstring& path) {
  TFilesToRemove& files = TFilesToRemove::Get();
  const std::lock_guard lock(files.Lock);
  files.Paths.push_back(path);
}

void ForgetOnInterruption(const std::wstring& path) {
  TFilesToRemove& files = TFilesToRemove::Get();
  const std::lock_guard lock(files.Lock);
  // Removes every entry equal to path, so one call undoes several RemoveOnInterruption calls for
  // the same file.
  std::erase(files.Paths, path);
}

}  // namespace routemill
