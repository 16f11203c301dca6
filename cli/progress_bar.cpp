/*
 * Draws progress as one line of text, giving the counts their room first and the bar what is left.
 */
#include "cli/progress_bar.h"

#include <algorithm>
#include <cstdio>

namespace routemill {
namespace {

constexpr int kWidestBar = 30;
constexpr int kNarrowestBar = 4;

double Share(const TProgress& p) {
  // Without a byte total the files decide, and with no files either the work counts as done, which
  // avoids dividing by zero.
  if (p.TotalBytes == 0)
    return p.TotalFiles == 0 ? 1.0
                             : double(std::min(p.DoneFiles, p.TotalFiles)) / double(p.TotalFiles);
  return double(std::min(p.DoneBytes, p.TotalBytes)) / double(p.TotalBytes);
}

}  // namespace

std::string ProgressLine(const TProgress& progress, int columns) {
  const int room = std::max(1, (columns > 0 ? columns : kDefaultTerminalColumns) - 1);
  const double share = Share(progress);
  char counts[64];
  std::snprintf(counts, sizeof counts, "%3d%%  %zu/%zu tracks", static_cast<int>(share * 100),
                progress.DoneFiles, progress.TotalFiles);
  const std::string counts_text = counts;
  // The 3 is for two brackets and a blank. With 30 columns and the 17 characters of " 35%  7/20
  // tracks" the bar gets 29 - 17 - 3 = 9.
  const int bar = std::min(kWidestBar, room - static_cast<int>(counts_text.size()) - 3);
  if (bar < kNarrowestBar) return counts_text.substr(0, static_cast<std::size_t>(room));
  const int filled = static_cast<int>(share * bar);
  std::string line(1, '[');
  line.append(filled, '#').append(bar - filled, '-').append("] ").append(counts_text);
  return line;
}

}  // namespace routemill
