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

  TQtUserDialogs system_dialogs;
  const std::unique_ptr<TTestSeam> test_seam = TestSeamFromEnvironment();
  TUserDialogs& dialogs = test_seam ? test_seam->Dialogs() : system_dialogs;

  TSDIAppForm SDIAppForm(dialogs);
  TAboutBox AboutBox;
  SDIAppForm.SetAboutBox(&AboutBox);
  // Queued: an end requested before the loop runs must still end it once it runs.
  QObject::connect(&SDIAppForm, &TSDIAppForm::EndRequested, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  bool end_requested = false;
  QObject::connect(&SDIAppForm, &TSDIAppForm::EndRequested, [&] { end_requested = true; });
  if (test_seam) test_seam->Watch(SDIAppForm);

  SDIAppForm.FormShow({ExecutablePath(), std::vector<std::string>(argv + 1, argv + argc)});
  // After a completed automatic conversion the window would vanish as soon as the loop starts,
  // so it is neither dressed nor displayed.
  if (!end_requested) {
    QApplication::setWindowIcon(ProgramIcon());
    SDIAppForm.ShowCentred();
  }
  if (test_seam) test_seam->AfterStartUp(SDIAppForm);
  QApplication::exec();
  return 0;
}
