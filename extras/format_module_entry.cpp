// The entry of the formats module: its writers.
#include "extras/format_module.h"
#include "extras/kmz_output.h"

namespace routemill {

TTrackLineCounts WriteKmzFile(TFormatJob& job);
TTrackLineCounts WriteGpxFile(TFormatJob& job);

namespace {

// Forwards to a TKmzFile it owns, so that callers need only the TCommittedOutput interface.
class TKmzArchive final : public TCommittedOutput {
 public:
  explicit TKmzArchive(const std::string& path) : file_(path) {}
  void Write(std::string_view bytes) override { file_.Write(bytes); }
  void Commit() override { file_.Commit(); }

 private:
  TKmzFile file_;
};

std::unique_ptr<TCommittedOutput> OpenKmzArchive(const std::string& path) {
  return std::make_unique<TKmzArchive>(path);
}

}  // namespace
}  // namespace routemill

// C linkage keeps the name unmangled, so a lookup by kModuleWritersName finds it; default
// visibility exports it even when the module is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) const routemill::TModuleWriters*
RoutemillModuleWriters() {
  // Static, so the returned pointer stays valid for as long as the module is loaded.
  static constexpr routemill::TModuleWriters kWriters{.Kmz = routemill::WriteKmzFile,
                                                      .Gpx = routemill::WriteGpxFile,
                                                      .OpenKmz = routemill::OpenKmzArchive};
  return &kWriters;
}
