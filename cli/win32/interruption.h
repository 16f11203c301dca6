#pragma once
// Ctrl+C, Ctrl+Break and the closing of the console on Windows.
#include <string>

namespace routemill {

// From now on such an event ends the program at once, with exit code 0xC000013A
// (STATUS_CONTROL_C_EXIT, as Windows ends a program that does not handle it), after removing the
// temporary files of the outputs being written and the files given to RemoveOnInterruption: no
// temporary file and no partial output is left, and outputs already complete stay.
void EndCleanlyOnInterruption();

// The file at path (the copy of a track read from stdin) is removed too on such an event, until
// ForgetOnInterruption(path). Safe from any thread.
void RemoveOnInterruption(const std::wstring& path);
void ForgetOnInterruption(const std::wstring& path);

}  // namespace routemill
