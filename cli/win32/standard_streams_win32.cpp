// The Windows reading of stdin and the console's width.
#include "cli/standard_streams.h"

#include <io.h>
#include <windows.h>

#include <stdexcept>
#include <vector>

#include "cli/quoted_name.h"
#include "cli/win32/interruption.h"
#include "extras/scratch_folder.h"
#include "platform/file_io.h"
#include "platform/win32/wide_text.h"

namespace routemill {
namespace {

constexpr DWORD kCopyBlockBytes = DWORD{1} << 20;

[[noreturn]] void Fail(const std::string& what, DWORD error_code) {
  throw std::runtime_error(what + ": " + SystemReason(static_cast<int>(error_code)));
}

std::string KeepingFailure(const std::string& folder) {
  return "cannot keep stdin's track in " + QuotedNameInQuotes(folder);
}

struct TCopyOutcome {
  DWORD Error = 0;  // 0 when the whole of stdin is in the copy
  bool InReading = false;  // the error is stdin's, not the copy's
};

// Reads stdin's handle as bytes (no text translation of the C runtime) into copy, to its end:
// a pipe's end comes as ERROR_BROKEN_PIPE.
TCopyOutcome CopyStdin(HANDLE copy) {
  const HANDLE in = ::GetStdHandle(STD_INPUT_HANDLE);
  std::vector<char> block(kCopyBlockBytes);
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(in, block.data(), kCopyBlockBytes, &got, nullptr)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return {};
      return {error, true};
    }
    if (got == 0) return {};
    DWORD written = 0;
    if (!::WriteFile(copy, block.data(), got, &written, nullptr)) return {::GetLastError()};
    if (written != got) return {ERROR_WRITE_FAULT};
  }
}

TCopyOutcome CopyStdinInto(const wchar_t* name) {
  const HANDLE copy = ::CreateFileW(name, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                    FILE_ATTRIBUTE_TEMPORARY, nullptr);
  if (copy == INVALID_HANDLE_VALUE) return {::GetLastError()};
  TCopyOutcome outcome = CopyStdin(copy);
  if (!::CloseHandle(copy) && outcome.Error == 0) outcome.Error = ::GetLastError();
  return outcome;
}

void RemoveCopy(const std::wstring& name) {
  ::DeleteFileW(name.c_str());
  ForgetOnInterruption(name);
}

}  // namespace

// The copy has a name, as the track is read by its path and a file deleted on close opens for
// no one else; this object removes it, and so does a console event that ends the program.
TStdinTrack::TStdinTrack(const TStopFlag& /*stop: console events end the program at once*/) {
  const std::string folder = ScratchFolder();
  wchar_t name[MAX_PATH + 1] = {};
  if (::GetTempFileNameW(Wide(folder).c_str(), L"~rm", 0, name) == 0)
    Fail(KeepingFailure(folder), ::GetLastError());
  RemoveOnInterruption(name);
  const TCopyOutcome outcome = CopyStdinInto(name);
  if (outcome.Error != 0) {
    RemoveCopy(name);
    Fail(outcome.InReading ? std::string("cannot read stdin") : KeepingFailure(folder),
         outcome.Error);
  }
  path_ = Narrow(name);
}

TStdinTrack::~TStdinTrack() {
  if (!path_.empty()) RemoveCopy(Wide(path_));
}

int TerminalColumns(int fd) {
  const intptr_t handle = ::_get_osfhandle(fd);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (handle == -1 || !::GetConsoleScreenBufferInfo(reinterpret_cast<HANDLE>(handle), &info))
    return 0;
  return info.srWindow.Right - info.srWindow.Left + 1;
}

}  // namespace routemill
