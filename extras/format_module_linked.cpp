// The module's writers linked into the program (Windows): there is nothing to load.
#include "extras/format_module.h"

extern "C" const routemill::TModuleWriters* RoutemillModuleWriters();

namespace routemill {

const TModuleWriters& ModuleWriters(const TOutputFormat&) { return *RoutemillModuleWriters(); }

}  // namespace routemill
