#pragma once
// Where the extras keep the bytes that wait while a document is written.
#include <cstdint>
#include <cstdio>
#include <string>

namespace routemill {

// The folder for temporary files: $TMPDIR when it is set and not empty, else /tmp; on Windows
// the user's temporary folder (GetTempPathW), in the system's code page.
std::string ScratchFolder();

// A new file in folder with no name, open for reading and writing at its start, that the system
// removes when it is closed or the program ends in any way. Made with O_TMPFILE where the file
// system has it, else made with a name that is removed at once; on Windows a file deleted on
// close. Nothing (LastScratchError() tells why) when it cannot be made.
std::FILE* OpenUnnamedFile(const std::string& folder);

// Moves the file's position to the byte offset from its start, also beyond 2 GiB (where
// std::fseek's long has 32 bits, as on Windows). Returns 0, else non-zero.
int SeekFromStart(std::FILE* file, std::uint64_t offset);

// The system's error code (as SystemErrorText and SystemReason take it) of the call on a scratch
// file, or of OpenUnnamedFile, that failed last: errno on POSIX; on Windows the Windows error
// code, which the C runtime keeps beside errno (_doserrno), else the one errno stands for.
int LastScratchError();

// The error code of a read that ended before the bytes written: EIO, on Windows
// ERROR_READ_FAULT.
int ShortReadError();

}  // namespace routemill
