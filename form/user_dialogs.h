#pragma once
// Everything of the form that would block on a modal window goes through this interface, so that
// a face shows the system's dialogs and tests answer in their place. Texts are byte strings in the
// system's code page.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace routemill {

inline constexpr const char* kApplicationTitle = "Routemill";

// One choice of a file dialog's type list: its caption and its pattern ("*.trk").
struct TFileFilter {
  const char* Caption;
  const char* Pattern;
};

class TUserDialogs {
 public:
  virtual ~TUserDialogs() = default;

  // The chosen file's full path, or nothing when cancelled. The file need not exist. The first
  // filter is preselected; the dialog opens on file_name.
  virtual std::optional<std::string> OpenFile(const std::string& file_name,
                                              std::span<const TFileFilter> filters) = 0;
  // As OpenFile, but asks before an existing file is chosen; no default extension is added.
  virtual std::optional<std::string> SaveFile(const std::string& file_name,
                                              std::span<const TFileFilter> filters) = 0;
  // The colour dialog, preset with (and offering as its first custom colour) the given RGB value
  // (red in the low byte). The chosen RGB value, or nothing when cancelled.
  virtual std::optional<std::int32_t> ChooseColor(std::int32_t initial_rgb) = 0;
  // A plain box: the application title as caption, no icon, one OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // English Yes and No, no icon, above every other window. Returns kIdYes or kIdNo.
  virtual int AskYesNo(const std::string& text, const std::string& caption) = 0;
  // The application title as caption, an error icon, one OK button.
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace routemill
