// Loads the formats module (Linux) when the first track needs one of its writers.
#include <dlfcn.h>
#include <unistd.h>

#include <string>
#include <variant>

#include "extras/format_module.h"
#include "platform/executable_path.h"
#include "platform/path_parts.h"
#include "platform/settings_folder.h"

// Set when the program links the writers itself (a test program): then there is no module.
extern "C" __attribute__((weak)) const routemill::TModuleWriters* RoutemillModuleWriters();

namespace routemill {
namespace {

// The module beside the program (a build tree), or where it is installed.
std::string FormatsModulePath(const std::string& executable_path) {
  const std::string folder{DirectoryPart(executable_path)};
  const std::string beside = folder + kFormatsModuleName;
  if (::access(beside.c_str(), F_OK) == 0) return beside;
  // Installed, the modules lie together in the library folder.
  return std::string(DirectoryPart(*InstalledFaceModulePath(executable_path))) + kFormatsModuleName;
}

// The writers, or why the module cannot be loaded.
using TLoadedWriters = std::variant<const TModuleWriters*, std::string>;

TLoadedWriters LoadModule() {
  if (RoutemillModuleWriters) return RoutemillModuleWriters();
  // The module stays loaded until the program ends: its writers may run on any thread.
  void* module = ::dlopen(FormatsModulePath(ExecutablePath()).c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module ? ::dlsym(module, kModuleWritersName) : nullptr;
  if (!entry) return std::string(::dlerror());
  return reinterpret_cast<TModuleWritersEntry>(entry)();
}

}  // namespace

const TModuleWriters& ModuleWriters(const TOutputFormat& format) {
  static const TLoadedWriters loaded = LoadModule();
  if (const auto* error = std::get_if<std::string>(&loaded)) {
    throw EFormatsModuleError(std::string(format.Label) +
                              " is written by a module that cannot be loaded: " + *error);
  }
  return *std::get<const TModuleWriters*>(loaded);
}

}  // namespace routemill
