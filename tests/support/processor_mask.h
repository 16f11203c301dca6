#pragma once
// A test's limit on the processors it runs on: the first few of those it may use now, for as long
// as the object lives. On Linux the calling thread's affinity (which the threads it starts take
// over), on Windows the process's.
#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

namespace routemill::testing {

class ProcessorMask {
 public:
  // Limits to the first count of the allowed processors; Limited() is false when there are fewer.
  explicit ProcessorMask(int count) {
#ifdef _WIN32
    DWORD_PTR system = 0;
    if (!::GetProcessAffinityMask(::GetCurrentProcess(), &before_, &system)) return;
    DWORD_PTR mask = 0;
    for (int bit = 0, taken = 0; bit < 64 && taken < count; ++bit) {
      const DWORD_PTR processor = DWORD_PTR{1} << bit;
      if (before_ & processor) mask |= processor, ++taken;
    }
    limited_ = __builtin_popcountll(mask) == count &&
               ::SetProcessAffinityMask(::GetCurrentProcess(), mask);
#else
    if (::sched_getaffinity(0, sizeof before_, &before_) != 0) return;
    cpu_set_t mask;
    CPU_ZERO(&mask);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
      if (CPU_ISSET(cpu, &before_)) CPU_SET(cpu, &mask), ++taken;
    }
    limited_ = CPU_COUNT(&mask) == count && ::sched_setaffinity(0, sizeof mask, &mask) == 0;
#endif
  }
  ~ProcessorMask() {
    if (!limited_) return;
#ifdef _WIN32
    ::SetProcessAffinityMask(::GetCurrentProcess(), before_);
#else
    ::sched_setaffinity(0, sizeof before_, &before_);
#endif
  }
  ProcessorMask(const ProcessorMask&) = delete;
  ProcessorMask& operator=(const ProcessorMask&) = delete;

  bool Limited() const { return limited_; }

 private:
#ifdef _WIN32
  DWORD_PTR before_ = 0;
#else
  cpu_set_t before_;
#endif
  bool limited_ = false;
};

}  // namespace routemill::testing
