#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/large_pages.h"

namespace routemill {
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr int kPopulateWrite = 23;  // MADV_POPULATE_WRITE, Linux 5.14 and later

}  // namespace

void AdviseLargePages(const void* data, std::size_t size) {
  const auto start = reinterpret_cast<std::uintptr_t>(data);
#ifdef MADV_HUGEPAGE
  const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t last = (start + size) & ~(kLargePage - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
  // Backing every page in one call is far cheaper than one page fault per page while filling.
  const std::uintptr_t aligned = start & ~(kPage - 1);
  if (size >= 16 * kPage)
    ::madvise(reinterpret_cast<void*>(aligned), start + size - aligned, kPopulateWrite);
}

void* AllocateLargeBuffer(std::size_t bytes) {
  void* data = nullptr;
  if (bytes < kLargePage / 2) {
    data = std::malloc(bytes == 0 ? 1 : bytes);
  } else if (bytes <= static_cast<std::size_t>(-1) - kLargePage) {
    const std::size_t rounded = (bytes + kLargePage - 1) & ~(kLargePage - 1);
    data = std::aligned_alloc(kLargePage, rounded);
    // Large pages only: memory that a reservation never fills is never backed.
    if (data != nullptr) ::madvise(data, rounded, MADV_HUGEPAGE);
  }
  if (data == nullptr) throw std::bad_alloc();
  return data;
}

void FreeLargeBuffer(void* data) noexcept { std::free(data); }

}  // namespace routemill
