// The entry of the formats module: its writers.
#include "extras/format_module.h"

namespace routemill {

TTrackLineCounts WriteKmzFile(TFormatJob& job);
TTrackLineCounts WriteGpxFile(TFormatJob& job);

}  // namespace routemill

extern "C" __attribute__((visibility("default"))) const routemill::TModuleWriters*
RoutemillModuleWriters() {
  static constexpr routemill::TModuleWriters kWriters{.Kmz = routemill::WriteKmzFile,
                                                      .Gpx = routemill::WriteGpxFile};
  return &kWriters;
}
