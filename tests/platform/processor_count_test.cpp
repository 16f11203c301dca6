/*
 * The usable processor count is checked against two limits: the affinity mask, set for real on the
 * running process, and the control group quota, read from imitation files in a temporary folder.
 * The mask test depends on the machine and skips itself where the mask or the quota gets in the
 * way. The quota tests pass their own paths to CpuQuotaProcessors, so the machine's own groups do
 * not affect them.
 */
#include "platform/processor_count.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/processor_mask.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

TEST(ProcessorCountTest, CountsTheProcessorsOfTheAffinityMask) {
  {
    // The inner block ends this mask's lifetime before the mask of two is made.
    const testing::ProcessorMask one(1);
    if (!one.Limited()) GTEST_SKIP() << "the system does not let the test set the mask";
    EXPECT_EQ(UsableProcessorCount(), 1u);
  }
  const testing::ProcessorMask two(2);
  if (!two.Limited()) GTEST_SKIP() << "one processor only";
#ifndef _WIN32
  // A quota of one would hold the count below the mask's two. A result of 0 means no quota and
  // does not skip.
  if (CpuQuotaProcessors() == 1) GTEST_SKIP() << "a quota of one processor";
#endif
  EXPECT_EQ(UsableProcessorCount(), 2u);
}

#ifndef _WIN32
// An expected count of 0 means that no limit was found, which is also the answer for unreadable or
// incomplete quotas.
struct TQuotaCase {
  const char* what;
  std::string group_list;
  std::vector<std::pair<std::string, std::string>> files;  // path under the root, first line
  unsigned processors;
};

TEST(ProcessorCountTest, TheControlGroupsQuotaLimitsTheCount) {
  // The count is quota divided by period, rounded up: 150000 / 100000 gives 2, and 5000 / 100000
  // gives 1. With 4 processors for a/b and 3 for a, the smaller 3 wins.
  const std::vector<TQuotaCase> cases = {
      {"version 2, two processors", "0::/ci\n", {{"ci/cpu.max", "200000 100000"}}, 2},
      {"version 2, rounded up", "0::/ci\n", {{"ci/cpu.max", "150000 100000"}}, 2},
      {"version 2, under one processor", "0::/ci\n", {{"ci/cpu.max", "5000 100000"}}, 1},
      {"version 2, no limit", "0::/ci\n", {{"ci/cpu.max", "max 100000"}}, 0},
      {"version 2, the group above is tighter",
       "0::/a/b\n",
       {{"a/b/cpu.max", "400000 100000"}, {"a/cpu.max", "300000 100000"}},
       3},
      {"version 2, the mount's root is the container's group",
       "0::/docker/abc\n",
       {{"cpu.max", "100000 100000"}},
       1},
      {"version 2, a file that is not a quota", "0::/ci\n", {{"ci/cpu.max", "many"}}, 0},
      {"version 2, a quota without its period", "0::/ci\n", {{"ci/cpu.max", "200000"}}, 0},
      {"version 2, a quota too large to read",
       "0::/ci\n",
       {{"ci/cpu.max", "99999999999999999999 100000"}},
       0},
      {"version 1",
       "4:cpu,cpuacct:/job\n0::/\n",
       {{"cpu,cpuacct/job/cpu.cfs_quota_us", "300000"},
        {"cpu,cpuacct/job/cpu.cfs_period_us", "100000"}},
       3},
      {"version 1, no limit",
       "1:cpu:/job\n",
       {{"cpu/job/cpu.cfs_quota_us", "-1"}, {"cpu/job/cpu.cfs_period_us", "100000"}},
       0},
      {"version 1, a quota that is not a number",
       "1:cpu:/job\n",
       {{"cpu/job/cpu.cfs_quota_us", "none"}, {"cpu/job/cpu.cfs_period_us", "100000"}},
       0},
      {"version 1, a quota without its period",
       "1:cpu:/job\n",
       {{"cpu/job/cpu.cfs_quota_us", "300000"}},
       0},
      {"version 1, a controller named alike",
       "2:cpuacct:/job\n",
       {{"cpuacct/job/cpu.cfs_quota_us", "100000"}, {"cpuacct/job/cpu.cfs_period_us", "100000"}},
       0},
      {"no file", "0::/ci\n", {}, 0},
  };
  for (const TQuotaCase& c : cases) {
    // A new folder for each case keeps the quota files of one case from being found by the next.
    const testing::TempDir folder("routemill-cgroup-");
    const TControlGroupFiles files{folder.Path("cgroup"), folder.Path("fs")};
    testing::WriteFile(files.GroupList, c.group_list);
    for (const auto& [path, line] : c.files)
      testing::WriteFile(folder.Path("fs/" + path), line + "\n");
    EXPECT_EQ(CpuQuotaProcessors(files), c.processors) << c.what;
  }
}

TEST(ProcessorCountTest, AMissingGroupListLimitsNothing) {
  EXPECT_EQ(CpuQuotaProcessors({"/nonexistent/cgroup", "/nonexistent"}), 0u);
}
#endif

}  // namespace
}  // namespace routemill
