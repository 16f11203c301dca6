#include "ui_win32/window_frame.h"

#include "ui_win32/control_table.h"

namespace routemill {

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, bool with_program_icon) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  // A name already registered keeps its first procedure and icon; the new arguments are ignored.
  if (GetClassInfoExW(instance, name, &existing)) return;
  WNDCLASSEXW window{};
  window.cbSize = sizeof(window);
  window.lpfnWndProc = procedure;
  window.hInstance = instance;
  if (with_program_icon) {
    // LR_SHARED leaves the icon owned by the system, so nothing here destroys it.
    window.hIcon = static_cast<HICON>(
        LoadImageW(instance, L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    window.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  }
  window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // The class takes a system colour index plus one in place of a brush handle.
  window.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window.lpszClassName = name;
  RegisterClassExW(&window);
}

void KeepMoveAndClose(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  for (const UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
    DeleteMenu(menu, command, MF_BYCOMMAND);
}

void SetClientSize(HWND window, int width, int height, UINT dpi) {
  RECT frame = {0, 0, Scale(width, dpi), Scale(height, dpi)};
  // The styles decide the border widths, so set them before this call; FALSE means no menu bar is
  // allowed for.
  AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveToSuggestedPlace(HWND window, LPARAM suggested_place) {
  const RECT& suggested = *reinterpret_cast<const RECT*>(suggested_place);
  SetWindowPos(window, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CentreOnMonitor(HWND window, TCentreArea area) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& bounds = area == TCentreArea::WorkArea ? monitor.rcWork : monitor.rcMonitor;
  RECT frame;
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // Adding bounds.left matters on a second monitor: bounds 1920 to 3840 and width 400 give 1920 +
  // 760 = 2680.
  SetWindowPos(window, nullptr, bounds.left + (bounds.right - bounds.left - width) / 2,
               bounds.top + (bounds.bottom - bounds.top - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace routemill
