#pragma once
// One run of the converter over the tracks of its command line.
#include <string>

#include "cli/console.h"
#include "cli/converter_options.h"

namespace routemill {

struct TConverterEnvironment {
  std::string ProgramPath;        // the converter's own file: the window's settings lie beside it
  bool ErrorsToTerminal = false;  // stderr is a terminal, which may show a progress bar
  unsigned Cores = 1;
};

// Converts every track and returns the exit status: kExitConverted when each was converted (or
// left alone by --no-clobber), kExitSomeFailed when some failed, kExitUsage for --output naming
// a file with several tracks. Errors name the track and the reason.
int RunConverter(const TConverterOptions& options, const TConverterEnvironment& environment,
                 TConsole& console);

}  // namespace routemill
