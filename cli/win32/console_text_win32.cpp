/*
 * Writes text as plain bytes to a file or pipe and as UTF-16 to a console. PrepareConsoles records
 * whether stderr takes escape sequences, and WriteConsoleText uses that to decide whether the
 * clear-line sequence must be replaced; until PrepareConsoles has run, stderr counts as having
 * none.
 */
#include "cli/win32/console_text.h"

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <string>

#include "platform/win32/wide_text.h"

namespace routemill {
namespace {

constexpr std::string_view kClearLine = "\r\x1b[K";
// Without the sequences: back to the line's start, blanks over the longest bar, back again.
const std::string kPlainClearLine = "\r" + std::string(79, ' ') + "\r";

bool g_err_has_sequences = false;

HANDLE HandleOf(std::FILE* stream) {
  return reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
}

bool SwitchOnSequences(HANDLE console) {
  DWORD mode = 0;
  if (!::GetConsoleMode(console, &mode)) return false;
  return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
         ::SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

// Copies the text between the sequences and puts the blanks in place of each. After the last one
// clear is npos, so the count clear - at is larger than what is left and substr cuts it to the
// rest.
std::string WithoutSequences(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0;;) {
    const std::size_t clear = text.find(kClearLine, at);
    plain.append(text.substr(at, clear - at));
    if (clear == std::string_view::npos) return plain;
    plain += kPlainClearLine;
    at = clear + kClearLine.size();
  }
}

}  // namespace

void PrepareConsoles() {
  if (IsConsole(stdout)) SwitchOnSequences(HandleOf(stdout));
  g_err_has_sequences = IsConsole(stderr) && SwitchOnSequences(HandleOf(stderr));
}

bool IsConsole(std::FILE* stream) {
  DWORD mode = 0;
  return ::GetConsoleMode(HandleOf(stream), &mode) != 0;
}

bool WriteConsoleText(std::FILE* stream, std::string_view utf8) {
  if (!IsConsole(stream)) {
    return std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size() &&
           std::fflush(stream) == 0;
  }
  // WriteConsoleW bypasses the C runtime's buffer, so text still waiting there must go out first
  // to keep the order.
  std::fflush(stream);
  const std::wstring wide =
      Wide(stream == stderr && !g_err_has_sequences ? WithoutSequences(utf8) : std::string(utf8));
  DWORD written = 0;
  if (::WriteConsoleW(HandleOf(stream), wide.data(), static_cast<DWORD>(wide.size()), &written,
                      nullptr) &&
      written == wide.size()) {
    return true;
  }
  // The console call reports through GetLastError, not errno, so a failed or short write is given
  // an errno here.
  errno = EIO;
  return false;
}

}  // namespace routemill
