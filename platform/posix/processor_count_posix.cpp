#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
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

// The number at the start of text (blanks before it skipped), leaving text after it; 0 when
// there is none. Parsed without exceptions: a missing file is the common case, and a thrown one
// costs the start the unwinder and a look for the runtime's message catalogue.
long long LeadingNumber(std::string_view& text) {
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t")));
  long long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc()) return 0;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return number;
}

// The number at the start of a small file's first line; 0 when it has none.
long long FileNumber(const std::string& path) {
  const std::string line = FirstLine(path);
  std::string_view text = line;
  return LeadingNumber(text);
}

// Quota over period, rounded up; 0 for no limit or what cannot be read.
unsigned QuotaProcessors(long long quota, long long period) {
  if (quota <= 0 || period <= 0) return 0;
  return static_cast<unsigned>(std::min<long long>((quota + period - 1) / period, 1 << 20));
}

// "<quota> <period>" of a version 2 "cpu.max" file ("max <period>" reads as no quota).
unsigned CpuMaxProcessors(const std::string& path) {
  const std::string line = FirstLine(path);
  std::string_view text = line;
  const long long quota = LeadingNumber(text);
  return QuotaProcessors(quota, LeadingNumber(text));
}

unsigned CfsProcessors(const std::string& folder) {
  const long long quota = FileNumber(folder + "/cpu.cfs_quota_us");
  if (quota <= 0) return 0;  // no quota: the period need not be read
  return QuotaProcessors(quota, FileNumber(folder + "/cpu.cfs_period_us"));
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
  // The quota is read once per process (the files cost the start a dozen system calls); the mask,
  // one system call, at every call, as the process or a test may narrow it between calls.
  static const unsigned quota = CpuQuotaProcessors();
  cpu_set_t mask;
  CPU_ZERO(&mask);
  unsigned count = 1;
  if (::sched_getaffinity(0, sizeof mask, &mask) == 0) {
    count = static_cast<unsigned>(std::max(1, CPU_COUNT(&mask)));
  } else {
    // A mask too small for the machine's processors fails: then all the system has online count.
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    if (online > 0) count = static_cast<unsigned>(online);
  }
  return std::max(1u, Tighter(count, quota));
}

}  // namespace routemill
