#include <sys/mman.h>

#include <cstdint>

#include "platform/large_pages.h"

namespace routemill {

void AdviseLargePages(const void* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t last = (start + size) & ~(kLargePage - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
  // Backing every page in one call is far cheaper than one page fault per page while filling.
  constexpr int kPopulateWrite = 23;  // MADV_POPULATE_WRITE, Linux 5.14 and later
  constexpr std::uintptr_t kPage = 4096;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t aligned = begin & ~(kPage - 1);
  if (size >= 16 * kPage)
    ::madvise(reinterpret_cast<void*>(aligned), begin + size - aligned, kPopulateWrite);
}

}  // namespace routemill
