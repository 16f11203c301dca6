#pragma once
// Where the extras keep the bytes that wait while a document is written.
#include <cstdio>
#include <string>

namespace routemill {

// The folder for temporary files: $TMPDIR when it is set and not empty, else /tmp; on Windows
// the user's temporary folder (GetTempPathW), in the system's code page.
std::string ScratchFolder();

// A new file in folder with no name, open for reading and writing at its start, that the system
// removes when it is closed or the program ends in any way. Made with O_TMPFILE where the file
// system has it, else made with a name that is removed at once; on Windows a file deleted on
// close. Nothing (errno set) when it cannot be made.
std::FILE* OpenUnnamedFile(const std::string& folder);

}  // namespace routemill
