#pragma once
// One track with times in a KML document: a gx:Track of Google's extension of KML 2.2.
#include <cstdint>
#include <string>

#include "convert/conversion_settings.h"
#include "convert/document_output.h"
#include "convert/track_reader.h"
#include "extras/scratch_file.h"

namespace routemill {

// Writes gx:Track elements: the altitude mode, every <when> and then every <gx:coord>
// ("longitude latitude height"), in the order Google's schema gives them. The times go out as
// the points come; the coordinates wait in a scratch file until the track ends.
class TGxTrackWriter {
 public:
  explicit TGxTrackWriter(TDocumentPieces& out);
  void Begin(THeightMode mode);
  // seconds: the point in time, seconds since 1970-01-01T00:00:00Z.
  void AddPoint(const TTrackPoint& point, std::int64_t seconds);
  void End();

 private:
  void KeepCoordinatesIfFull();

  TDocumentPieces& out_;
  TScratchFile coordinates_;
  std::string pending_coordinates_;
};

}  // namespace routemill
