/*
 * Joins the form to a Win32 window for as long as the message loop runs. The dialogs belong to the
 * face and work without an owner window before and after that time.
 */
#include "app/win32_face.h"

#include "ui_win32/about_box.h"
#include "ui_win32/message_loop.h"
#include "ui_win32/sdi_app_window.h"
#include "ui_win32/user_dialogs.h"

namespace routemill {
namespace {

class TWin32Face : public TFace {
 public:
  explicit TWin32Face(int show_command) : show_command_(show_command) {}

  TUserDialogs& Dialogs() override { return dialogs_; }
  void ProcessEvents() override { ProcessWaitingMessages(); }

  void RunWindow(TSDIAppForm& form,
                 const std::function<TFormEvents&(TFormEvents& window)>& route) override {
    TAboutBox about_box;
    TSDIAppWindow window(form, about_box);
    dialogs_.SetOwner(window.Handle());
    form.SetEvents(&route(window));
    window.ShowCentred(show_command_);
    RunMessageLoop(window, about_box);
    // The window is destroyed on return while the form and the dialogs live on, so both let go of
    // it here.
    form.SetEvents(nullptr);
    dialogs_.SetOwner(nullptr);
  }

 private:
  int show_command_;
  TWin32UserDialogs dialogs_;
};

}  // namespace

std::unique_ptr<TFace> MakeWin32Face(int show_command) {
  return std::make_unique<TWin32Face>(show_command);
}

}  // namespace routemill
