/*
 * Buffers from half a large page up come 2 MiB aligned from aligned_alloc, smaller ones from
 * malloc; free releases both.
 */
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/large_pages.h"

namespace routemill {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

}  // namespace

void* AllocateLargeBuffer(std::size_t bytes) {
  void* data = nullptr;
  if (bytes < kLargePage / 2) {
    // malloc(0) may return null, which would end in bad_alloc below.
    data = std::malloc(bytes == 0 ? 1 : bytes);
  } else if (bytes <= static_cast<std::size_t>(-1) - kLargePage) {
    // 3 MiB becomes 4 MiB; the bound above keeps the sum from wrapping.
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
