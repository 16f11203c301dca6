#include "cli/stop_flag.h"

namespace routemill {

// Nothing waits to be woken: the flag alone is read.
TStopFlag::TStopFlag() = default;
TStopFlag::~TStopFlag() = default;
void TStopFlag::Wake() {}

}  // namespace routemill
