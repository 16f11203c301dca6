#include "app/program.h"

#include <memory>

#include "app/test_seam.h"

namespace routemill {
namespace {

// The face's dialogs; the face is made when the first one is shown.
class TLazyDialogs : public TUserDialogs {
 public:
  explicit TLazyDialogs(TFaceSource& faces) : faces_(faces) {}

  std::optional<std::string> OpenFile(const std::string& file_name,
                                      std::span<const TFileFilter> filters) override {
    return Dialogs().OpenFile(file_name, filters);
  }
  std::optional<std::string> SaveFile(const std::string& file_name,
                                      std::span<const TFileFilter> filters) override {
    return Dialogs().SaveFile(file_name, filters);
  }
  std::optional<std::int32_t> ChooseColor(std::int32_t initial_rgb) override {
    return Dialogs().ChooseColor(initial_rgb);
  }
  void ShowMessage(const std::string& text) override { Dialogs().ShowMessage(text); }
  int AskYesNo(const std::string& text, const std::string& caption) override {
    return Dialogs().AskYesNo(text, caption);
  }
  void ShowError(const std::string& text) override { Dialogs().ShowError(text); }

 private:
  TUserDialogs& Dialogs() { return faces_.Face().Dialogs(); }
  TFaceSource& faces_;
};

}  // namespace

int RunProgram(TFaceSource& faces, const TStartupEnvironment& environment) {
  TLazyDialogs system_dialogs(faces);
  const std::unique_ptr<TTestSeam> test_seam = TestSeamFromEnvironment([&faces] {
    if (faces.Loaded()) faces.Face().ProcessEvents();
  });
  TUserDialogs& dialogs = test_seam ? test_seam->Dialogs() : system_dialogs;

  TSDIAppForm SDIAppForm(dialogs);
  if (test_seam) SDIAppForm.SetEvents(&test_seam->Events(nullptr));
  SDIAppForm.FormShow(environment);
  if (test_seam) test_seam->AfterStartUp(SDIAppForm);
  // After a completed automatic conversion (also one whose settings could not be stored) the
  // window would vanish as soon as the loop starts, so the program ends here.
  if (SDIAppForm.IsEndRequested()) return 0;

  faces.Face().RunWindow(SDIAppForm, [&](TFormEvents& window) -> TFormEvents& {
    return test_seam ? test_seam->Events(&window) : window;
  });
  return 0;
}

}  // namespace routemill
