/*
 * Counts the processors the process may run on from its affinity mask, at least 1: mask 0b1011
 * gives 3.
 */
#include <windows.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/processor_count.h"

namespace routemill {

unsigned UsableProcessorCount() {
  DWORD_PTR process_mask = 0, system_mask = 0;
  if (!::GetProcessAffinityMask(::GetCurrentProcess(), &process_mask, &system_mask)) return 1;
  return std::max(1, std::popcount(static_cast<std::uintptr_t>(process_mask)));
}

}  // namespace routemill
