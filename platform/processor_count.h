#pragma once
// How many processors the process may keep busy at once: not the machine's count, but what its
// affinity mask and, on Linux, its control group's CPU quota leave it (a container limited to two
// processors on a large host counts two).
#include <string>

namespace routemill {

// The processors the calling thread may run on (its affinity mask), made fewer by a CPU quota
// of its control group that grants less time than that. At least 1. The mask is read at every
// call; the quota once per process (thread-safe).
unsigned UsableProcessorCount();

#ifndef _WIN32
// Where the control groups are read from: the process's list of its groups ("/proc/self/cgroup")
// and the folder the control group file system is mounted at ("/sys/fs/cgroup").
struct TControlGroupFiles {
  std::string GroupList = "/proc/self/cgroup";
  std::string Root = "/sys/fs/cgroup";
};

// The processors' worth of time the CPU quota of the process's control group grants, rounded up
// (a quota of 1.5 processors gives 2), or 0 when no quota limits it. Version 2: the smallest quota
// in "cpu.max" ("<quota> <period>", or "max <period>" for none) of the group and each group above
// it. Version 1, where its cpu controller is mounted: "cpu.cfs_quota_us" (-1 for none) over
// "cpu.cfs_period_us" of the group. Files that are missing or unreadable limit nothing.
unsigned CpuQuotaProcessors(const TControlGroupFiles& files = {});
#endif

}  // namespace routemill
