#pragma once
// The system's dialogs through Qt. Qt is started when the first dialog is shown, so a message
// during the start-up sequence comes up before any window exists.
#include "form/user_dialogs.h"

class QWidget;

namespace routemill {

class TQtToolkit;

class TQtUserDialogs : public TUserDialogs {
 public:
  explicit TQtUserDialogs(TQtToolkit& toolkit) : toolkit_(toolkit) {}

  // The window that file and colour dialogs belong to; nullptr before it exists.
  void SetOwner(QWidget* owner) { owner_ = owner; }

  std::optional<std::string> OpenFile(const std::string& file_name,
                                      std::span<const TFileFilter> filters) override;
  std::optional<std::string> SaveFile(const std::string& file_name,
                                      std::span<const TFileFilter> filters) override;
  std::optional<std::int32_t> ChooseColor(std::int32_t initial_rgb) override;
  void ShowMessage(const std::string& text) override;
  int AskYesNo(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;

 private:
  TQtToolkit& toolkit_;
  QWidget* owner_ = nullptr;
};

}  // namespace routemill
