// The program entry: the application, its two windows, the start-up sequence, the event loop.
#include <QApplication>
#include <clocale>
#include <string>
#include <vector>

#include "app/test_seam.h"
#include "platform/executable_path.h"
#include "resources/program_icon.h"
#include "ui/about_box.h"
#include "ui/sdi_app_form.h"
#include "ui/user_dialogs.h"

int main(int argc, char* argv[]) {
  using namespace routemill;
  // Taken before Qt removes the options it knows (-style, -reverse, ...) from argv.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  QApplication application(argc, argv);
  std::setlocale(LC_CTYPE, "");  // the code-page layer follows the user's character set
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));

  TQtUserDialogs system_dialogs;
  const std::unique_ptr<TTestSeam> test_seam = TestSeamFromEnvironment();
  TUserDialogs& dialogs = test_seam ? test_seam->Dialogs() : system_dialogs;

  TSDIAppForm SDIAppForm(dialogs);
  TAboutBox AboutBox;
  SDIAppForm.SetAboutBox(&AboutBox);
  if (test_seam) test_seam->Watch(SDIAppForm);

  SDIAppForm.FormShow({ExecutablePath(), arguments});
  if (test_seam) test_seam->AfterStartUp(SDIAppForm);
  // After a completed automatic conversion (also one whose settings could not be stored) the
  // window would vanish as soon as the loop starts, so the program ends here.
  if (SDIAppForm.IsEndRequested()) return 0;
  QApplication::setWindowIcon(ProgramIcon());
  SDIAppForm.ShowCentred();
  QApplication::exec();
  return 0;
}
