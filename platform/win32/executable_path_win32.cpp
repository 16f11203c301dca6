/*
 * Asks Windows for the full path of the running program and returns it through Narrow, or an empty
 * string when the call fails.
 */
#include <windows.h>

#include <string>

#include "platform/executable_path.h"
#include "platform/win32/wide_text.h"

namespace routemill {

std::string ExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) {  // a cut-off name fills the buffer
      buffer.resize(length);
      return Narrow(buffer);
    }
    // A longer path is asked for again with 520 characters, then 1040, until it fits.
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace routemill
