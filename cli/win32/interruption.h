#pragma once
// Ctrl+C, Ctrl+Break and the closing of the console on Windows.

namespace routemill {

// From now on such an event ends the program at once, with exit code 0xC000013A
// (STATUS_CONTROL_C_EXIT, as Windows ends a program that does not handle it), after removing the
// temporary files of the outputs being written: no temporary file and no partial output is left,
// and outputs already complete stay.
void EndCleanlyOnInterruption();

}  // namespace routemill
