#pragma once
// How many processors the converter may use on Windows.

namespace routemill {

// The processors of the process's affinity mask (at least 1): a job object or "start
// /affinity" may leave it fewer than the machine has.
unsigned ProcessorsOfProcess();

}  // namespace routemill
