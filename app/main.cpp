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
  QApplication application(argc, argv);
  std::setlocale(LC_CTYPE, "");  // the code-page layer follows the user's character set
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  QApplication::setWindowIcon(ProgramIcon());

  TQtUserDialogs system_dialogs;
  const std::unique_ptr<TTestSeam> test_seam = TestSeamFromEnvironment();
  TUserDialogs& dialogs = test_seam ? test_seam->Dialogs() : system_dialogs;

  TSDIAppForm SDIAppForm(dialogs);
  TAboutBox AboutBox;
  SDIAppForm.SetAboutBox(&AboutBox);
  // Queued: an end requested before the loop runs must still end it once it runs.
  QObject::connect(&SDIAppForm, &TSDIAppForm::EndRequested, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  if (test_seam) test_seam->Watch(SDIAppForm);

  SDIAppForm.FormShow({ExecutablePath(), std::vector<std::string>(argv + 1, argv + argc)});
  SDIAppForm.ShowCentred();
  if (test_seam) test_seam->AfterStartUp(SDIAppForm);
  QApplication::exec();
  return 0;
}
