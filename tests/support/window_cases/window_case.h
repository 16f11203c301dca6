#pragma once
// The fixture of the window cases that both faces run: a form with the fake dialogs in its
// throw-away program folder, and the face's window on it through the face's driver.
#include <memory>

#include "form_sandbox.h"
#include "support/window_driver.h"

namespace routemill {

class WindowCase : public FormSandbox {
 protected:
  void SetUp() override {
    FormSandbox::SetUp();
    window_ = MakeWindowDriver(*form_);
    events_.next = &window_->Events();
  }
  void TearDown() override {
    events_.next = nullptr;
    window_.reset();
  }

  // The form started and the window displayed, as the program shows it.
  void Open(const std::vector<std::string>& arguments = {}) {
    StartUp(arguments);
    window_->Display();
  }

  std::unique_ptr<TWindowDriver> window_;
};

}  // namespace routemill
