// The command-line converter: tracks in, KML files out, never a window or a question.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/converter_options.h"
#include "cli/converter_run.h"
#include "cli/file_report.h"
#include "cli/standard_streams.h"
#include "cli/stop_signals.h"
#include "platform/executable_path.h"
#include "platform/processor_count.h"

namespace {

// The buffers of one conversion are freed at its end and the same are needed by the next track:
// they stay with the program instead of going back to the system, whose new pages would have to
// be filled again for every track.
void KeepFreedMemory() {
  constexpr int kMegabytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 64 * kMegabytes);
  mallopt(M_TRIM_THRESHOLD, 256 * kMegabytes);
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace routemill;
  std::setlocale(LC_CTYPE, "");     // the code page is the user's character set
  std::setlocale(LC_MESSAGES, "");  // the system's reasons in the user's language
  KeepFreedMemory();
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  const unsigned cores = UsableProcessorCount();

  const TParsedCommandLine parsed = ParseConverterArguments(arguments, cores);
  if (!parsed.Options) {
    std::fputs(parsed.Out.c_str(), stdout);
    std::fputs(parsed.Err.c_str(), stderr);
    return parsed.ExitStatus;
  }
  TConsole console(stdout, stderr);
  console.SetColumns(TerminalColumns(STDERR_FILENO));
  try {
    TStopFlag stop;
    const bool terminal = isatty(STDERR_FILENO) == 1;
    // On a terminal, Ctrl+C and SIGTERM take the bar away at once, and a resize redraws it; the
    // run then leaves its track and ends. Elsewhere no bar is shown, and a handler that sets the
    // flag spares the start the thread that takes the signals.
    std::optional<TStopSignals> signals;
    std::optional<TStopHandlers> handlers;
    if (terminal) {
      signals.emplace(stop,
                      TSignalActions{[&] { console.EndProgress(); },
                                     [&] { console.SetColumns(TerminalColumns(STDERR_FILENO)); }});
    } else {
      handlers.emplace(stop);
    }
    return RunConverter(*parsed.Options, {ExecutablePath(), terminal, cores, &stop}, console);
  } catch (const std::exception& error) {
    console.Err(std::string(kProgramPrefix) + ErrorMessage(error));
    return kExitSomeFailed;
  }
}
