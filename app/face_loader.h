#pragma once
// Loads the window system's face when it is first needed.
#include <memory>
#include <string>

#include "app/face.h"
#include "form/user_dialogs.h"

namespace routemill {

class TFaceLoader {
 public:
  // module_path: the face module's file.
  TFaceLoader(std::string module_path, const char* program_name);
  ~TFaceLoader();
  TFaceLoader(const TFaceLoader&) = delete;
  TFaceLoader& operator=(const TFaceLoader&) = delete;

  bool Loaded() const { return face_ != nullptr; }
  // Loads the module on the first call; a module that cannot be loaded ends the program with a
  // message on stderr.
  TFace& Face();

 private:
  std::string module_path_;
  const char* program_name_;
  void* module_ = nullptr;
  std::unique_ptr<TFace> face_;
};

// The face module beside the program (a build tree), or where it is installed: in the program's
// library folder (<prefix>/lib/.../routemill/ for <prefix>/bin/routemill).
std::string FaceModulePath(const std::string& executable_path);

// The face's dialogs, the module loaded when the first one is shown.
class TLazyDialogs : public TUserDialogs {
 public:
  explicit TLazyDialogs(TFaceLoader& loader) : loader_(loader) {}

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
  TUserDialogs& Dialogs() { return loader_.Face().Dialogs(); }
  TFaceLoader& loader_;
};

}  // namespace routemill
