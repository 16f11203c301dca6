#pragma once
// The converter's progress bar as a line of text that fits the terminal.
#include <cstddef>
#include <cstdint>
#include <string>

namespace routemill {

struct TProgress {
  std::uint64_t DoneBytes = 0;
  std::uint64_t TotalBytes = 0;  // 0: the share goes by the files
  std::size_t DoneFiles = 0;
  std::size_t TotalFiles = 0;
};

// The width taken for a terminal that does not tell its own.
inline constexpr int kDefaultTerminalColumns = 80;

// "[#######-------------]  35%  7/20 tracks": the bytes read decide the bar and the share. The
// line leaves the terminal's last column free (a character there would wrap the line on some
// terminals); the bar is narrowed to fit, and below a few columns dropped, then the rest cut.
// columns 0 takes kDefaultTerminalColumns.
std::string ProgressLine(const TProgress& progress, int columns);

}  // namespace routemill
