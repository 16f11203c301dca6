#pragma once
// The converter's texts in a Windows console: whole in any code page, and its progress bar.
#include <cstdio>
#include <string_view>

namespace routemill {

// Readies the consoles of stdout and stderr: virtual-terminal sequences are switched on where
// the console has them. Call once before writing.
void PrepareConsoles();

// True when the stream is a console window (not a file, a pipe or NUL).
bool IsConsole(std::FILE* stream);

// A TConsole::TWrite: UTF-8 text on a console goes there as UTF-16 (WriteConsoleW), so every
// character shows whatever the console's code page; to a file or a pipe it is written as UTF-8
// bytes. Where the console has no virtual-terminal sequences, the bar's "clear the line"
// sequence becomes a carriage return and blanks over the old line. False (errno set) when not
// all of it was written.
bool WriteConsoleText(std::FILE* stream, std::string_view utf8);

}  // namespace routemill
