#pragma once
// One run of the converter over the tracks of its command line.
#include <string>

#include "cli/console.h"
#include "cli/converter_options.h"
#include "cli/stop_flag.h"

namespace routemill {

struct TConverterEnvironment {
  std::string ProgramPath;        // the converter's own file: the window's settings lie beside it
  bool ErrorsToTerminal = false;  // stderr is a terminal, which may show a progress bar
  unsigned Cores = 1;
  // Set when a signal may stop the run: then no track is begun, the one being read is left
  // (no file of it stays behind), nothing more is reported, and the status is the flag's.
  const TStopFlag* Stop = nullptr;
};

// Converts every track and returns the exit status: kExitConverted when each was converted (or
// left alone by --no-clobber), kExitSomeFailed when some failed, kExitUsage for --output naming
// a file with several tracks, and for the uses of "-" that standard_streams.h refuses. Errors
// name the track and the reason. Once stopped, the stop's exit status (130, 143).
int RunConverter(const TConverterOptions& options, const TConverterEnvironment& environment,
                 TConsole& console);

}  // namespace routemill
