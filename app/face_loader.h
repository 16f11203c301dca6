#pragma once
// Loads the window system's face when it is first needed.
#include <memory>
#include <string>

#include "app/face.h"
#include "app/program.h"

namespace routemill {

class TFaceLoader : public TFaceSource {
 public:
  // module_path: the face module's file.
  TFaceLoader(std::string module_path, const char* program_name);
  ~TFaceLoader();
  TFaceLoader(const TFaceLoader&) = delete;
  TFaceLoader& operator=(const TFaceLoader&) = delete;

  bool Loaded() const override { return face_ != nullptr; }
  // Loads the module on the first call; a module that cannot be loaded ends the program with a
  // message on stderr.
  TFace& Face() override;

 private:
  std::string module_path_;
  const char* program_name_;
  void* module_ = nullptr;
  std::unique_ptr<TFace> face_;
};

// The face module beside the program (a build tree), or where it is installed: in the program's
// library folder (<prefix>/lib/.../routemill/ for <prefix>/bin/routemill).
std::string FaceModulePath(const std::string& executable_path);

}  // namespace routemill
