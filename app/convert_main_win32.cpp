// The command-line converter on Windows: the Linux converter's run, with what a Windows console
// program does itself: the UTF-16 command line, wildcards, the console's texts and Ctrl+C.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/converter_options.h"
#include "cli/converter_run.h"
#include "cli/file_report.h"
#include "cli/quoted_name.h"
#include "cli/standard_streams.h"
#include "cli/win32/command_line.h"
#include "cli/win32/console_text.h"
#include "cli/win32/interruption.h"
#include "cli/win32/wildcards.h"
#include "platform/executable_path.h"
#include "platform/processor_count.h"
#include "platform/win32/codepage_win32.h"

namespace {

constexpr const char* kWindowsHelp =
    "\nOn Windows: wildcards in track names (*.trk, trips\\*.TRK) are expanded by the converter,\n"
    "letter case ignored, in the order of the names; a pattern that matches nothing is an error.\n"
    "Texts on the console show in any characters; to a file or a pipe they are written in UTF-8.\n"
    "A track read from stdin (-) and a document written to stdout (-o -) pass as bytes, unchanged.\n"
    "Ctrl+C leaves no partial output. The settings are those of routemill.ini beside\n"
    "routemill.exe.\n";

// Compares whole arguments in any position, without knowing which of them are values of other
// options; the caller therefore also looks at the parser's exit status.
bool AsksForHelp(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") return true;
  }
  return false;
}

}  // namespace

// Takes no argv: the arguments come from CommandLineArguments(), after the code page has been set.
int wmain() {
  using namespace routemill;
  UseUtf8CodePage();  // before any text: every name the system gives fits
  PrepareConsoles();
  EndCleanlyOnInterruption();
  const std::vector<std::string> arguments = CommandLineArguments();
  const unsigned processors = UsableProcessorCount();

  TParsedCommandLine parsed = ParseConverterArguments(arguments, processors);
  TConsole console(stdout, stderr, WriteConsoleText);
  if (!parsed.Options) {
    // No options together with a successful status means that the parser only has text to print;
    // the second test keeps the Windows notes out of any such text that is not the help.
    if (parsed.ExitStatus == kExitConverted && AsksForHelp(arguments)) parsed.Out += kWindowsHelp;
    if (!parsed.Out.empty()) WriteConsoleText(stdout, parsed.Out);
    if (!parsed.Err.empty()) WriteConsoleText(stderr, parsed.Err);
    return parsed.ExitStatus;
  }
  TConverterOptions& options = *parsed.Options;
  // Paths get one kind of separator before the patterns are expanded and the output is examined.
  // The reference writes each result back into the options.
  for (std::string& input : options.Inputs) input = WithBackslashes(input);
  if (options.Output) options.Output = WithBackslashes(*options.Output);
  options.SettingsFile = WithBackslashes(options.SettingsFile);
  const TExpandedArguments expanded = ExpandWildcards(options.Inputs);
  // An unmatched pattern is reported but does not stop the run: the tracks that were found are
  // still converted.
  for (const std::string& pattern : expanded.Unmatched) {
    console.Err(std::string(kProgramPrefix) + QuotedName(pattern) + ": no file matches the pattern");
  }
  if (expanded.Paths.empty()) return kExitSomeFailed;
  options.Inputs = expanded.Paths;
  // The document goes to stdout as it is written: no "\n" may become "\r\n" there.
  if (options.Output && IsStandardStream(*options.Output)) ::_setmode(::_fileno(stdout), _O_BINARY);
  // The width is taken from stderr, the same stream whose being a console is passed to the run
  // below.
  console.SetColumns(TerminalColumns(::_fileno(stderr)));
  try {
    // The stop flag that the Linux converter passes as fourth value is left out here;
    // EndCleanlyOnInterruption() above deals with Ctrl+C.
    const int status =
        RunConverter(options, {ExecutablePath(), IsConsole(stderr), processors}, console);
    // With "a.trk x*.trk" and no match for x*.trk, a.trk may convert well, yet the program still
    // ends with at least kExitSomeFailed; a higher status from the run is kept.
    return expanded.Unmatched.empty() ? status : std::max(status, kExitSomeFailed);
  } catch (const std::exception& error) {
    console.Err(std::string(kProgramPrefix) + ErrorMessage(error));
    return kExitSomeFailed;
  }
}
