#include "app/face_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/display_check.h"
#include "platform/settings_folder.h"

namespace routemill {
std::string FaceModulePath(const std::string& executable_path) {
  const std::string beside = *FaceModuleBesidePath(executable_path);
  if (::access(beside.c_str(), F_OK) == 0) return beside;
  return *InstalledFaceModulePath(executable_path);
}

TFaceLoader::TFaceLoader(std::string module_path, const char* program_name)
    : module_path_(std::move(module_path)), program_name_(program_name) {}

// The face goes before its module; the module stays loaded, as Qt expects of itself.
TFaceLoader::~TFaceLoader() { face_.reset(); }

TFace& TFaceLoader::Face() {
  if (face_) return *face_;
  ExitUnlessDisplay();  // Qt would abort without a display; say what works without one
  module_ = ::dlopen(module_path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* factory = module_ ? ::dlsym(module_, kFaceFactoryName) : nullptr;
  if (!factory) {
    std::fprintf(stderr, "routemill: cannot load the window: %s\n", ::dlerror());
    std::exit(1);
  }
  face_.reset(reinterpret_cast<TFaceFactory>(factory)(program_name_));
  return *face_;
}

}  // namespace routemill
