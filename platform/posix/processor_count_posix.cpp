#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/processor_count.h"

namespace routemill {
namespace {

// The first line of a small file, empty when it cannot be read.
std::string FirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

// Quota over period, rounded up; 0 for no limit or what cannot be read.
unsigned QuotaProcessors(long long quota, long long period) {
  if (quota <= 0 || period <= 0) return 0;
  return static_cast<unsigned>(std::min<long long>((quota + period - 1) / period, 1 << 20));
}

// "<quota> <period>" of a version 2 "cpu.max" file.
unsigned CpuMaxProcessors(const std::string& path) {
  std::istringstream text(FirstLine(path));
  std::string quota;
  long long period = 0;
  if (!(text >> quota >> period) || quota == "max") return 0;
  try {
    return QuotaProcessors(std::stoll(quota), period);
  } catch (const std::exception&) {
    return 0;
  }
}

unsigned CfsProcessors(const std::string& folder) {
  try {
    return QuotaProcessors(std::stoll(FirstLine(folder + "/cpu.cfs_quota_us")),
                           std::stoll(FirstLine(folder + "/cpu.cfs_period_us")));
  } catch (const std::exception&) {
    return 0;
  }
}

// The smaller of two limits, where 0 is none.
unsigned Tighter(unsigned a, unsigned b) { return a == 0 ? b : b == 0 ? a : std::min(a, b); }

// The group and each group above it, up to the root of the mount.
unsigned Version2Processors(const std::string& root, std::string group) {
  unsigned limit = 0;
  for (;;) {
    limit = Tighter(limit, CpuMaxProcessors(root + group + "/cpu.max"));
    const std::size_t slash = group.find_last_of('/');
    if (group.empty() || slash == std::string::npos) return limit;
    group.erase(slash);
  }
}

// Whether the comma-separated controllers of a version 1 line include "cpu".
bool HasCpuController(std::string_view controllers) {
  while (!controllers.empty()) {
    const std::size_t comma = controllers.find(',');
    if (controllers.substr(0, comma) == "cpu") return true;
    if (comma == std::string_view::npos) break;
    controllers.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

unsigned CpuQuotaProcessors(const TControlGroupFiles& files) {
  std::ifstream list(files.GroupList);
  unsigned limit = 0;
  // Lines "<id>:<controllers>:<path>"; version 2 has id 0 and no controllers.
  for (std::string line; std::getline(list, line);) {
    const std::size_t first = line.find(':');
    const std::size_t second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string_view controllers =
        std::string_view(line).substr(first + 1, second - first - 1);
    std::string group = line.substr(second + 1);
    if (group == "/") group.clear();
    if (controllers.empty()) {
      limit = Tighter(limit, Version2Processors(files.Root, group));
    } else if (HasCpuController(controllers)) {
      // Inside a container the mount may show the group itself at its root.
      for (const char* mount : {"/cpu,cpuacct", "/cpu"}) {
        limit = Tighter(limit, CfsProcessors(files.Root + mount + group));
        limit = Tighter(limit, CfsProcessors(files.Root + mount));
      }
    }
  }
  return limit;
}

unsigned UsableProcessorCount() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  // A mask too small for the machine's processors fails: then all the system has online count.
  const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  unsigned count = online > 0 ? static_cast<unsigned>(online) : 1;
  if (::sched_getaffinity(0, sizeof mask, &mask) == 0)
    count = static_cast<unsigned>(std::max(1, CPU_COUNT(&mask)));
  return std::max(1u, Tighter(count, CpuQuotaProcessors()));
}

}  // namespace routemill
