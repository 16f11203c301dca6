/*
 * Shows the Windows file, colour and message dialogs for the form and turns their outcomes into
 * the core's own types. Texts are widened to UTF-16 on the way in, and a chosen file name is
 * narrowed to the ANSI code page on the way out. Opening and saving share one routine that takes
 * the system function as a parameter. A file or colour dialog left without a choice gives an empty
 * optional.
 */
#include "ui_win32/user_dialogs.h"

#include <cderr.h>
#include <commdlg.h>
#undef ChooseColor  // the member of TUserDialogs, not the function's name

#include <algorithm>
#include <string_view>

#include "shell/association.h"
#include "ui_win32/wide_text.h"

namespace routemill {
namespace {

// "caption\0pattern\0...\0\0", the first choice preselected.
std::wstring FilterList(std::span<const TFileFilter> filters) {
  std::wstring list;
  for (const TFileFilter& filter : filters) {
    list += FromAnsi(filter.Caption);
    list += L'\0';
    list += FromAnsi(filter.Pattern);
    list += L'\0';
  }
  // This extra terminator ends the whole list; without it the dialog would read on past the last
  // pattern.
  list += L'\0';
  return list;
}

// Any file name may be chosen, in a resizable dialog without the read-only box and with no
// default extension. A preset name that the dialog refuses opens it without one.
std::optional<std::string> RunFileDialog(HWND owner, const std::string& file_name,
                                         std::span<const TFileFilter> filters, DWORD flags,
                                         BOOL(WINAPI* dialog)(OPENFILENAMEW*)) {
  const std::wstring filter_list = FilterList(filters);
  std::wstring preset = FromAnsi(file_name);
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The dialog writes its result into this same buffer, so it is made far larger than most
    // presets: 10 characters still give 32768 places, 40000 give 40001. The zero fill terminates
    // the copied preset.
    std::wstring buffer(std::max<std::size_t>(preset.size() + 1, 32768), L'\0');
    std::copy(preset.begin(), preset.end(), buffer.begin());
    OPENFILENAMEW choice{};
    choice.lStructSize = sizeof(choice);
    choice.hwndOwner = owner;
    choice.lpstrFilter = filter_list.c_str();
    choice.nFilterIndex = 1;
    choice.lpstrFile = buffer.data();
    choice.nMaxFile = static_cast<DWORD>(buffer.size());
    choice.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | flags;
    if (dialog(&choice)) return ToAnsi(buffer.c_str());
    // Cancelling reports error 0 and ends here, as does any failure other than a refused name.
    // Only that one clears the preset and goes round a second time.
    if (CommDlgExtendedError() != FNERR_INVALIDFILENAME) return std::nullopt;
    preset.clear();
  }
  return std::nullopt;
}

// The hook that gives the question box English buttons whatever the system's language.
thread_local HHOOK english_buttons_hook = nullptr;

// Runs on the thread that shows the box, just before a window is activated, when the buttons
// already exist and can be relabelled. It removes itself at that first activation, so later
// windows keep their texts; returning 0 lets the activation proceed.
LRESULT CALLBACK EnglishButtons(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    const auto box = reinterpret_cast<HWND>(wparam);
    SetDlgItemTextW(box, IDYES, L"&Yes");
    SetDlgItemTextW(box, IDNO, L"&No");
    UnhookWindowsHookEx(english_buttons_hook);
    english_buttons_hook = nullptr;
    return 0;
  }
  return CallNextHookEx(english_buttons_hook, code, wparam, lparam);
}

int Box(HWND owner, const std::string& text, const std::wstring& caption, UINT type) {
  return MessageBoxW(owner, FromAnsi(text).c_str(), caption.c_str(), type);
}

}  // namespace

TWin32UserDialogs::TWin32UserDialogs() {
  std::fill(std::begin(custom_colors_), std::end(custom_colors_), RGB(255, 255, 255));
}

std::optional<std::string> TWin32UserDialogs::OpenFile(const std::string& file_name,
                                                       std::span<const TFileFilter> filters) {
  return RunFileDialog(owner_, file_name, filters, 0, GetOpenFileNameW);
}

std::optional<std::string> TWin32UserDialogs::SaveFile(const std::string& file_name,
                                                       std::span<const TFileFilter> filters) {
  return RunFileDialog(owner_, file_name, filters, OFN_OVERWRITEPROMPT, GetSaveFileNameW);
}

// Colour values and COLORREF share their layout: red in the low byte.
std::optional<std::int32_t> TWin32UserDialogs::ChooseColor(std::int32_t initial_rgb) {
  // The mask drops the top byte, so -1 becomes 0xFFFFFF, white.
  const auto initial = static_cast<COLORREF>(initial_rgb) & 0xFFFFFFu;
  custom_colors_[0] = initial;
  CHOOSECOLORW choice{};
  choice.lStructSize = sizeof(choice);
  choice.hwndOwner = owner_;
  choice.rgbResult = initial;
  // The dialog writes the user's custom colours back into this member array, which is how they
  // last until the next showing.
  choice.lpCustColors = custom_colors_;
  choice.Flags = CC_RGBINIT;
  if (!::ChooseColorW(&choice)) return std::nullopt;
  return static_cast<std::int32_t>(choice.rgbResult & 0xFFFFFFu);
}

void TWin32UserDialogs::ShowMessage(const std::string& text) {
  Box(owner_, text, FromAnsi(kApplicationTitle), MB_OK);
}

int TWin32UserDialogs::AskYesNo(const std::string& text, const std::string& caption) {
  // The hook must be in place before the box opens, because the call below returns only once it is
  // answered.
  english_buttons_hook = SetWindowsHookExW(WH_CBT, EnglishButtons, nullptr, GetCurrentThreadId());
  const int answer = Box(owner_, text, FromAnsi(caption), MB_YESNO | MB_TOPMOST);
  // Still set only if no window was activated, for instance when the box could not be shown.
  if (english_buttons_hook) UnhookWindowsHookEx(english_buttons_hook);
  english_buttons_hook = nullptr;
  // Anything but Yes, a failed box included, counts as No.
  return answer == IDYES ? kIdYes : kIdNo;
}

void TWin32UserDialogs::ShowError(const std::string& text) {
  Box(owner_, text, FromAnsi(kApplicationTitle), MB_OK | MB_ICONERROR);
}

}  // namespace routemill
