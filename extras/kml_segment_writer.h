#pragma once
// The KML document of a track with times, segments or colours by speed (KML 2.2 with Google's
// extension namespace).
#include <cstdint>
#include <optional>

#include "convert/conversion_settings.h"
#include "convert/document_output.h"
#include "extras/gx_track_writer.h"
#include "extras/track_segments.h"

namespace routemill {

struct TKmlLayout {
  bool Times = false;        // gx:Track with a time for every point, else LineString
  bool Segments = false;     // a MultiGeometry (or gx:MultiTrack) of one line per segment
  bool SpeedColors = false;  // one placemark per segment, in the colour of its speed class
};

// Writes the document as its segments come: one folder with the settings' folder name; in it
// either one placemark with the settings' name, description and style, holding one line (or,
// with Segments, one line per segment), or, with SpeedColors, a folder with that name and
// description holding one placemark per segment, named after its speed class and styled in its
// colour. A line is a LineString, or with Times a gx:Track.
class TKmlSegmentWriter final : public TTrackSegmentSink {
 public:
  TKmlSegmentWriter(const TConversionSettings& settings, const TKmlLayout& layout,
                    TDocumentOutput& out);
  void BeginSegment(int speed_class) override;
  void AddPoint(const TTrackPoint& point, std::int64_t seconds) override;
  void EndSegment() override;
  void Finish();

 private:
  void BeginLine();
  void EndLine();
  bool OneLine() const { return !layout_.Segments && !layout_.SpeedColors; }

  const TConversionSettings& settings_;
  TKmlLayout layout_;
  TDocumentPieces out_;
  std::optional<TGxTrackWriter> track_;  // with Times
};

}  // namespace routemill
