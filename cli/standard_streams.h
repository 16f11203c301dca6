#pragma once
// "-" on the converter's command line: a track read from stdin, a document written to stdout.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/conversion_plan.h"
#include "cli/converter_options.h"
#include "cli/stop_flag.h"

namespace routemill {

// The argument that names stdin as a track, or (for --output) stdout as the output.
inline constexpr std::string_view kStandardStreamArgument = "-";
// How messages name the track read from stdin and the document written to stdout.
inline constexpr std::string_view kStdinName = "stdin";
inline constexpr std::string_view kStdoutName = "stdout";

inline bool IsStandardStream(std::string_view argument) {
  return argument == kStandardStreamArgument;
}

// The track argument as messages show it: "stdin" for "-", else the argument.
std::string ShownTrackName(const std::string& argument);
// The output as messages show it: "stdout" for the standard output's path, else the path.
std::string ShownOutputName(const std::string& path);

// The usage error of a run's "-", or nothing: a track from stdin needs --output (a file, a
// folder, or "-"), and with --time a --date, as it has no file name to take one from; stdout
// takes the document of one track only.
std::optional<std::string> StandardStreamProblem(const TConverterOptions& options,
                                                 const TOutputTarget& target, std::size_t tracks);

// The track on stdin, readable by a path as every track is (a file is read in blocks, and may be
// read more than once: first to see whether it is a track log at all). A regular file on stdin
// is read where it is; anything else (a pipe, a terminal) is copied a block at a time into an
// unnamed temporary file in $TMPDIR (else /tmp), so memory stays the same whatever its size, and
// the file goes with the program however it ends.
class TStdinTrack {
 public:
  // Reads stdin to its end unless the run stops first (then Path() is empty). Raises
  // std::runtime_error with a message naming stdin or the temporary folder when stdin cannot be
  // read or the copy not written.
  explicit TStdinTrack(const TStopFlag& stop);
  ~TStdinTrack();
  TStdinTrack(const TStdinTrack&) = delete;
  TStdinTrack& operator=(const TStdinTrack&) = delete;

  // The path under which the track is read: one of /proc/self/fd.
  const std::string& Path() const { return path_; }

 private:
  int copy_ = -1;
  std::string path_;
};

// The width of the terminal on the descriptor, in columns; 0 when it is none or does not say.
int TerminalColumns(int fd);

}  // namespace routemill
