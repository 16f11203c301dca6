#pragma once
// The Qt window on a form with recording dialogs, in the form's throw-away program folder.
#include <QApplication>
#include <QWidget>
#include <memory>

#include "form_sandbox.h"
#include "ui/about_box.h"
#include "ui/sdi_app_window.h"

namespace routemill {

class WindowSandbox : public FormSandbox {
 protected:
  void SetUp() override {
    FormSandbox::SetUp();
    window_ = std::make_unique<TSDIAppWindow>(*form_, about_box_);
    events_.next = window_.get();
  }
  void TearDown() override {
    events_.next = nullptr;
    QApplication::closeAllWindows();
  }

  // The control of the given designer name.
  template <typename Control = QWidget>
  Control* Find(const char* name) const {
    auto* control = window_->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // The window on the screen and active, so that keys and clicks reach it.
  void Display() {
    window_->ShowCentred();
    QApplication::setActiveWindow(window_.get());
  }

  TAboutBox about_box_;
  std::unique_ptr<TSDIAppWindow> window_;
};

}  // namespace routemill
