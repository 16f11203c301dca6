#pragma once
// A hint for buffers of many megabytes that are filled right after they are allocated.
#include <cstddef>

namespace routemill {

// Asks the system to back the buffer with large pages where it can, and with memory for every
// page at once, so that filling it takes far fewer page faults. Only a hint: nothing changes in
// what the buffer holds.
void AdviseLargePages(const void* data, std::size_t size);

}  // namespace routemill
