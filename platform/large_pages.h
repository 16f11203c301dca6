#pragma once
// Buffers of megabytes that are filled right after they are allocated: backed by large pages
// where the system has them, so that filling them takes far fewer page faults and
// address-translation misses.
#include <cstddef>
#include <new>

namespace routemill {

// Memory for a buffer of the given size; a large one is aligned to and rounded up to the large
// page size and backed by large pages where the system has them, page by page as it is filled.
// Raises std::bad_alloc. Free it with FreeLargeBuffer.
void* AllocateLargeBuffer(std::size_t bytes);
void FreeLargeBuffer(void* data) noexcept;

// A standard allocator over AllocateLargeBuffer, for containers that grow to megabytes.
template <typename T>
struct TLargeBufferAllocator {
  using value_type = T;
  TLargeBufferAllocator() = default;
  template <typename U>
  TLargeBufferAllocator(const TLargeBufferAllocator<U>&) noexcept {}
  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocateLargeBuffer(count * sizeof(T)));
  }
  void deallocate(T* data, std::size_t) noexcept { FreeLargeBuffer(data); }
  template <typename U>
  bool operator==(const TLargeBufferAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace routemill
