#pragma once
// The system's dialogs and message boxes of Windows.
#include <windows.h>

#include "form/user_dialogs.h"

namespace routemill {

class TWin32UserDialogs : public TUserDialogs {
 public:
  TWin32UserDialogs();

  // The window that dialogs and boxes belong to; nullptr before it exists.
  void SetOwner(HWND owner) { owner_ = owner; }

  std::optional<std::string> OpenFile(const std::string& file_name,
                                      std::span<const TFileFilter> filters) override;
  std::optional<std::string> SaveFile(const std::string& file_name,
                                      std::span<const TFileFilter> filters) override;
  std::optional<std::int32_t> ChooseColor(std::int32_t initial_rgb) override;
  void ShowMessage(const std::string& text) override;
  int AskYesNo(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;

 private:
  HWND owner_ = nullptr;
  // The colour dialog's sixteen custom colours, kept from one showing to the next; the first is
  // the preset colour of each showing.
  COLORREF custom_colors_[16];
};

}  // namespace routemill
