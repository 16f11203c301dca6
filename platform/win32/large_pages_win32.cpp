// Large buffers come straight from the system's virtual memory: on large pages when the user
// holds the right to lock pages in memory, else on ordinary pages.
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/large_pages.h"

namespace routemill {
namespace {

constexpr std::size_t kFromSystem = std::size_t{1} << 20;  // smaller buffers come from the heap

// Every buffer starts with a header that tells where its memory came from; the header keeps the
// buffer aligned for any type.
enum class Origin : std::size_t { kHeap, kVirtualMemory };
constexpr std::size_t kHeader = 64;

// The first refusal is kept: asking again costs a system call.
std::atomic<bool> large_pages_refused{false};

void* FromSystem(std::size_t bytes) {
  const SIZE_T large_page = ::GetLargePageMinimum();
  if (!large_pages_refused && large_page != 0) {
    const SIZE_T rounded = (bytes + large_page - 1) / large_page * large_page;
    if (void* data = ::VirtualAlloc(nullptr, rounded, MEM_RESERVE | MEM_COMMIT | MEM_LARGE_PAGES,
                                    PAGE_READWRITE)) {
      return data;
    }
    large_pages_refused = true;
  }
  return ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

}  // namespace

void* AllocateLargeBuffer(std::size_t bytes) {
  if (bytes > static_cast<std::size_t>(-1) - kHeader) throw std::bad_alloc();
  const Origin origin = bytes >= kFromSystem ? Origin::kVirtualMemory : Origin::kHeap;
  void* block =
      origin == Origin::kHeap ? std::malloc(bytes + kHeader) : FromSystem(bytes + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<Origin*>(block) = origin;
  return static_cast<char*>(block) + kHeader;
}

void FreeLargeBuffer(void* data) noexcept {
  if (data == nullptr) return;
  void* block = static_cast<char*>(data) - kHeader;
  if (*static_cast<Origin*>(block) == Origin::kHeap) {
    std::free(block);
  } else {
    ::VirtualFree(block, 0, MEM_RELEASE);
  }
}

}  // namespace routemill
