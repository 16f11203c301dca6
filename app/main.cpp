// The program entry: the form and its start-up sequence; Qt, the window and the About box only
// when something must be shown.
#include <QApplication>
#include <clocale>
#include <string>
#include <vector>

#include "app/test_seam.h"
#include "form/sdi_app_form.h"
#include "platform/executable_path.h"
#include "resources/program_icon.h"
#include "ui/about_box.h"
#include "ui/qt_toolkit.h"
#include "ui/sdi_app_window.h"
#include "ui/user_dialogs.h"

int main(int argc, char* argv[]) {
  using namespace routemill;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::setlocale(LC_CTYPE, "");  // the code page is the user's character set

  TQtToolkit toolkit(argc > 0 ? argv[0] : "routemill");
  TQtUserDialogs system_dialogs(toolkit);
  const std::unique_ptr<TTestSeam> test_seam = TestSeamFromEnvironment();
  TUserDialogs& dialogs = test_seam ? test_seam->Dialogs() : system_dialogs;

  TSDIAppForm SDIAppForm(dialogs);
  if (test_seam) SDIAppForm.SetEvents(&test_seam->Events(nullptr));
  SDIAppForm.FormShow({ExecutablePath(), arguments});
  if (test_seam) test_seam->AfterStartUp(SDIAppForm);
  // After a completed automatic conversion (also one whose settings could not be stored) the
  // window would vanish as soon as the loop starts, so the program ends here.
  if (SDIAppForm.IsEndRequested()) return 0;

  toolkit.Start();
  QApplication::setWindowIcon(ProgramIcon());
  TAboutBox AboutBox;
  TSDIAppWindow window(SDIAppForm, AboutBox);
  system_dialogs.SetOwner(&window);
  SDIAppForm.SetEvents(test_seam ? &test_seam->Events(&window) : &window);
  window.ShowCentred();
  QApplication::exec();
  SDIAppForm.SetEvents(nullptr);
  return 0;
}
