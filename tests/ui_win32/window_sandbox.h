#pragma once
// The Win32 window on a form with recording dialogs, in a throw-away folder that stands for the
// program's folder (the settings file lies there); helpers that act as the user does.
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "form/sdi_app_form.h"
#include "shell/association.h"
#include "support/temp_dir.h"
#include "ui_win32/about_box.h"
#include "ui_win32/sdi_app_window.h"

namespace routemill {

// Records every dialog and answers it at once, as it is told.
class RecordingDialogs : public TUserDialogs {
 public:
  std::optional<std::string> open_answer;
  std::optional<std::int32_t> color_answer;
  std::vector<std::string> open_presets, save_presets, messages, errors;
  std::vector<std::int32_t> color_presets;

  std::optional<std::string> OpenFile(const std::string& file_name,
                                      std::span<const TFileFilter>) override {
    open_presets.push_back(file_name);
    return open_answer;
  }
  std::optional<std::string> SaveFile(const std::string& file_name,
                                      std::span<const TFileFilter>) override {
    save_presets.push_back(file_name);
    return std::nullopt;
  }
  std::optional<std::int32_t> ChooseColor(std::int32_t initial_rgb) override {
    color_presets.push_back(initial_rgb);
    return color_answer;
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  int AskYesNo(const std::string&, const std::string&) override { return kIdNo; }
  void ShowError(const std::string& text) override { errors.push_back(text); }
};

class WindowSandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TSDIAppForm>(dialogs_);
    window_ = std::make_unique<TSDIAppWindow>(*form_, about_box_);
    form_->SetEvents(window_.get());
  }
  void TearDown() override {
    form_->SetEvents(nullptr);
    window_.reset();
    TakeQuitRequests();
  }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    testing::WriteFile(folder_.Path(name), bytes);
  }
  bool Exists(const std::string& name) const {
    return testing::ReadFile(folder_.Path(name)).has_value();
  }
  void StartUp(const std::vector<std::string>& arguments = {}) {
    form_->FormShow({folder_.Path("routemill.exe"), arguments});
  }

  // The control of the given designer name.
  HWND Find(const char* name) const {
    HWND control = window_->Control(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // The designer name of the control that has the focus (the width list for its edit part).
  std::string FocusName() const;

  // The window on the screen and active, so that keys reach it.
  void Display();
  // Handles the waiting messages as the program's loop does, the dialog keys included.
  void Pump();
  // Keys as the user types them, each pressed and released, handled by the loop.
  void Press(std::initializer_list<WORD> keys);
  // A click with the left mouse button at a point of the control's client area.
  void Click(HWND control, POINT point);
  // How many requests to end the program wait in the queue; takes them out.
  int TakeQuitRequests();

  testing::TempDir folder_;
  RecordingDialogs dialogs_;
  TAboutBox about_box_;
  std::unique_ptr<TSDIAppForm> form_;
  std::unique_ptr<TSDIAppWindow> window_;
};

// The text of a control.
std::string AnsiText(HWND control);

}  // namespace routemill
