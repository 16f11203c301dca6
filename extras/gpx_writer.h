#pragma once
// The GPX 1.1 document of a track.
#include <cstdint>
#include <memory>

#include "convert/conversion_settings.h"
#include "convert/document_output.h"
#include "extras/track_segments.h"

namespace routemill {

// Writes, with libxml2's text writer, as the segments come: the settings' folder name as the
// document's name, one trk with the placemark name and the description, a trkseg per segment
// and a trkpt per point, its latitude and longitude copied from the record, <ele> the height
// (none when the track is clamped to the ground) and, with times, <time>. Raises the output's
// errors.
class TGpxWriter final : public TTrackSegmentSink {
 public:
  TGpxWriter(const TConversionSettings& settings, bool times, TDocumentOutput& out);
  ~TGpxWriter() override;
  void BeginSegment(int speed_class) override;
  void AddPoint(const TTrackPoint& point, std::int64_t seconds) override;
  void EndSegment() override;
  void Finish();

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};

}  // namespace routemill
