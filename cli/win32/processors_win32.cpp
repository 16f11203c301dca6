/*
 * Counts the set bits of the process's affinity mask (binary 1011 gives 3), falling back to the
 * hardware's count when there is no usable mask.
 */
#include "cli/win32/processors.h"

#include <windows.h>

#include <bit>
#include <thread>

namespace routemill {

unsigned ProcessorsOfProcess() {
  DWORD_PTR process = 0, system = 0;
  if (!::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system) || process == 0)
    return std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(process)));
}

}  // namespace routemill
