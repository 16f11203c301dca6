// The Qt face, built as a module that the program loads when something must be shown.
#include <QApplication>

#include "app/face.h"
#include "resources/program_icon.h"
#include "ui/about_box.h"
#include "ui/qt_toolkit.h"
#include "ui/sdi_app_window.h"
#include "ui/user_dialogs.h"

namespace routemill {
namespace {

class TQtFace : public TFace {
 public:
  explicit TQtFace(const char* program_name) : toolkit_(program_name), dialogs_(toolkit_) {}

  TUserDialogs& Dialogs() override { return dialogs_; }

  void ProcessEvents() override {
    // Asking for waiting events does not itself start the toolkit; before the start this does
    // nothing.
    if (toolkit_.Started()) QCoreApplication::processEvents();
  }

  void RunWindow(TSDIAppForm& form,
                 const std::function<TFormEvents&(TFormEvents& window)>& route) override {
    toolkit_.Start();
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("routemill"));  // the Wayland app id
    TAboutBox about_box;
    TSDIAppWindow window(form, about_box);
    dialogs_.SetOwner(&window);
    form.SetEvents(&route(window));
    window.ShowCentred();
    QApplication::exec();
    // The form and the dialogs outlive the window, a local destroyed on return, so both must drop
    // it first.
    form.SetEvents(nullptr);
    dialogs_.SetOwner(nullptr);
  }

 private:
  // Must stay declared before dialogs_, which is constructed from it and has to be destroyed
  // before it.
  TQtToolkit toolkit_;
  TQtUserDialogs dialogs_;
};

}  // namespace
}  // namespace routemill

// C linkage keeps the name unmangled and default visibility exports it, so that dlsym finds it
// under kFaceFactoryName. The caller owns the returned face.
extern "C" __attribute__((visibility("default"))) routemill::TFace* RoutemillCreateFace(
    const char* program_name) {
  return new routemill::TQtFace(program_name);
}
