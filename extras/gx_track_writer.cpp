/*
 * Writes a gx:Track in one pass although its times must all stand before its coordinates. Each
 * point's time goes straight to the output, while its coordinate line collects in memory and
 * spills to a scratch file at 64 KiB. End appends the coordinates behind the times.
 */
#include "extras/gx_track_writer.h"

#include "convert/kml_text.h"
#include "extras/track_date.h"

namespace routemill {
namespace {

constexpr std::size_t kPendingBytes = std::size_t{1} << 16;

}  // namespace

TGxTrackWriter::TGxTrackWriter(TDocumentPieces& out) : out_(out) {
  // The size is checked after each point, so the text passes the limit by at most one line, for
  // which the extra 256 bytes leave room.
  pending_coordinates_.reserve(kPendingBytes + 256);
}

void TGxTrackWriter::Begin(THeightMode mode) {
  AppendKmlLine(out_.Text(), "<gx:Track>");
  AppendKmlLine(out_.Text(), KmlAltitudeModeLine(mode));
}

void TGxTrackWriter::AddPoint(const TTrackPoint& point, std::int64_t seconds) {
  std::string& text = out_.Text();
  text += "<when>";
  text += UtcTimeText(seconds);
  AppendKmlLine(text, "</when>");
  out_.HandOnIfFull();

  pending_coordinates_ += "<gx:coord>";
  pending_coordinates_ += point.Longitude;
  pending_coordinates_ += ' ';
  pending_coordinates_ += point.Latitude;
  pending_coordinates_ += ' ';
  pending_coordinates_ += point.Height;
  AppendKmlLine(pending_coordinates_, "</gx:coord>");
  KeepCoordinatesIfFull();
}

void TGxTrackWriter::KeepCoordinatesIfFull() {
  if (pending_coordinates_.size() < kPendingBytes) return;
  coordinates_.Write(pending_coordinates_);
  pending_coordinates_.clear();
}

void TGxTrackWriter::End() {
  // Spilled lines are older than those in memory, so they go first; otherwise coordinates would no
  // longer match their times.
  coordinates_.CopyTo(out_);
  out_.Write(pending_coordinates_);
  pending_coordinates_.clear();
  AppendKmlLine(out_.Text(), "</gx:Track>");
}

}  // namespace routemill
