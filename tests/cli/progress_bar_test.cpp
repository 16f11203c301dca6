// The progress bar's line at each width of the terminal.
#include "cli/progress_bar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace routemill {
namespace {

TEST(ProgressBarTest, TheLineFitsTheTerminalLeavingItsLastColumnFree) {
  struct Case {
    int columns;
    const char* line;
  };
  // Size and files both give 35 percent here (35 of 100, 7 of 20), so this table cannot tell which
  // of them counts; the next test does.
  const TProgress progress{35, 100, 7, 20};
  // At 40 columns 39 may be used: the text takes 17, a space and the brackets 3, which leaves 19
  // cells, and 35 percent of them is 6.65, drawn as 6. At 23 columns only 2 cells would remain, so
  // the bar goes; at 8 the text itself is cut to 7 characters.
  const Case cases[] = {
      {0, "[##########--------------------]  35%  7/20 tracks"},  // not known: 80
      {200, "[##########--------------------]  35%  7/20 tracks"},
      {52, "[##########--------------------]  35%  7/20 tracks"},
      {40, "[######-------------]  35%  7/20 tracks"},
      {25, "[#---]  35%  7/20 tracks"},
      {23, " 35%  7/20 tracks"},  // too narrow for a bar of a few columns
      {8, " 35%  7"},
      {1, " "},
  };
  for (const Case& c : cases) {
    const std::string line = ProgressLine(progress, c.columns);
    EXPECT_EQ(line, c.line) << c.columns << " columns";
    // One column leaves no room at all, yet the line keeps one character, hence the lower bound of
    // 1 below.
    const int room = (c.columns == 0 ? kDefaultTerminalColumns : c.columns) - 1;
    EXPECT_LE(static_cast<int>(line.size()), std::max(room, 1)) << c.columns << " columns";
  }
}

TEST(ProgressBarTest, TheShareGoesByTheFilesWhenNoSizeIsKnown) {
  EXPECT_EQ(ProgressLine({0, 0, 1, 4}, 80), "[#######-----------------------]  25%  1/4 tracks");
  // More read than the total known is held at 100 percent, so the bar cannot outgrow its cells.
  EXPECT_EQ(ProgressLine({500, 100, 1, 1}, 80),
            "[##############################] 100%  1/1 tracks");
  // Neither sizes nor files: the share is full, with no division by zero.
  EXPECT_EQ(ProgressLine({0, 0, 0, 0}, 80), "[##############################] 100%  0/0 tracks");
}

}  // namespace
}  // namespace routemill
