// The program entry: the form and its start-up sequence; the window system only when something
// must be shown (a message, an error, the window).
#include <clocale>
#include <string>
#include <vector>

#include "app/display_check.h"
#include "app/face_loader.h"
#include "app/test_seam.h"
#include "form/sdi_app_form.h"
#include "platform/executable_path.h"

int main(int argc, char* argv[]) {
  using namespace routemill;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::setlocale(LC_CTYPE, "");  // the code page is the user's character set

  const std::string executable_path = ExecutablePath();
  TFaceLoader face(FaceModulePath(executable_path), argc > 0 ? argv[0] : "routemill");
  TLazyDialogs system_dialogs(face);
  const std::unique_ptr<TTestSeam> test_seam = TestSeamFromEnvironment([&face] {
    if (face.Loaded()) face.Face().ProcessEvents();
  });
  TUserDialogs& dialogs = test_seam ? test_seam->Dialogs() : system_dialogs;

  TSDIAppForm SDIAppForm(dialogs);
  if (test_seam) SDIAppForm.SetEvents(&test_seam->Events(nullptr));
  SDIAppForm.FormShow({executable_path, arguments});
  if (test_seam) test_seam->AfterStartUp(SDIAppForm);
  // After a completed automatic conversion (also one whose settings could not be stored) the
  // window would vanish as soon as the loop starts, so the program ends here.
  if (SDIAppForm.IsEndRequested()) return 0;

  ExitUnlessDisplay();
  face.Face().RunWindow(SDIAppForm, [&](TFormEvents& window) -> TFormEvents& {
    return test_seam ? test_seam->Events(&window) : window;
  });
  return 0;
}
