#pragma once
// One document of all the tracks of the command line (--merge).
#include "cli/console.h"
#include "cli/converter_options.h"
#include "cli/converter_run.h"

namespace routemill {

// Converts the tracks one after another in the order given, each with its own settings (the
// naming rules' name or --name with " 1", " 2", ... added; the colour given, or else the next one
// of kMergeColors: numbers and colours go to the tracks merged, in turn), and splices their
// documents into the one file --output names (TMergedDocument). A track that fails is reported and
// left out, the others are merged. Returns kExitConverted when every track was merged (or
// --no-clobber left the file alone), kExitSomeFailed when some failed or the document could not be
// written (nothing is written when none was converted), kExitUsage when --output names no file.
int RunMerge(const TConverterOptions& options, const TConverterEnvironment& environment,
             TConsole& console);

}  // namespace routemill
