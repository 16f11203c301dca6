/*
 * Writes the KML document in one of three shapes set by the layout: one line for the whole track,
 * one line per segment inside a multi-geometry, or one placemark per segment coloured by speed.
 * The constructor writes everything up to the first segment, and Finish closes exactly what it
 * opened. BeginLine and EndLine hide whether a line is a LineString or a gx:Track.
 */
#include "extras/kml_segment_writer.h"

#include <string_view>

#include "convert/kml_text.h"
#include "convert/kml_writer.h"
#include "extras/speed_colors.h"

namespace routemill {
namespace {

void AppendHead(std::string& out, const TConversionSettings& settings) {
  AppendKmlLine(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  AppendKmlLine(out,
                "<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
                "xmlns:gx=\"http://www.google.com/kml/ext/2.2\">");
  AppendKmlLine(out, "<Folder>");
  AppendKmlElement(out, "name", settings.FolderName);
  AppendKmlLine(out, "<open>1</open>");
}

// The element that holds the lines of the segments.
std::string_view MultiGeometryStart(const TKmlLayout& layout) {
  return layout.Times ? "<gx:MultiTrack>" : "<MultiGeometry>";
}
std::string_view MultiGeometryEnd(const TKmlLayout& layout) {
  return layout.Times ? "</gx:MultiTrack>" : "</MultiGeometry>";
}

}  // namespace

TKmlSegmentWriter::TKmlSegmentWriter(const TConversionSettings& settings,
                                     const TKmlLayout& layout, TDocumentOutput& out)
    : settings_(settings), layout_(layout), out_(out) {
  // Must come before BeginLine, which takes an empty track_ to mean a LineString.
  if (layout_.Times) track_.emplace(out_);
  std::string& text = out_.Text();
  AppendHead(text, settings_);
  if (layout_.SpeedColors) {
    AppendKmlLine(text, "<Folder>");
    AppendKmlElement(text, "name", settings_.PlacemarkName);
    AppendKmlDescription(text, settings_.Description);
    // Colours win over Segments: with both set there is no multi-geometry, as each placemark holds
    // its own single line.
    return;
  }
  AppendKmlLine(text, "<Placemark>");
  AppendKmlElement(text, "name", settings_.PlacemarkName);
  AppendKmlDescription(text, settings_.Description);
  AppendKmlStyle(text, KmlColorText(settings_.LineColor, settings_.Transparency),
                 settings_.WidthText);
  if (OneLine())
    BeginLine();
  else
    AppendKmlLine(text, MultiGeometryStart(layout_));
}

void TKmlSegmentWriter::BeginSegment(int speed_class) {
  // The constructor has already opened the only line, so segment borders leave no trace: three
  // segments become one line that runs through all their points. EndSegment skips them likewise,
  // and Finish closes the line.
  if (OneLine()) return;
  if (layout_.SpeedColors) {
    std::string& text = out_.Text();
    AppendKmlLine(text, "<Placemark>");
    AppendKmlElement(text, "name", SpeedClassName(speed_class));
    AppendKmlStyle(text, SpeedClassColorText(speed_class, settings_.Transparency),
                   settings_.WidthText);
  }
  BeginLine();
}

void TKmlSegmentWriter::AddPoint(const TTrackPoint& point, std::int64_t seconds) {
  if (track_) {
    track_->AddPoint(point, seconds);
    return;
  }
  AppendCoordinateLine(out_.Text(), point);
  out_.HandOnIfFull();
}

void TKmlSegmentWriter::EndSegment() {
  if (OneLine()) return;
  EndLine();
  if (layout_.SpeedColors) AppendKmlLine(out_.Text(), "</Placemark>");
}

void TKmlSegmentWriter::Finish() {
  std::string& text = out_.Text();
  // Closes from the inside out: the single line or the multi-geometry, then the placemark or inner
  // folder, then the outer folder. With colours EndSegment has already closed the last placemark,
  // so no line is left open here.
  if (OneLine())
    EndLine();
  else if (!layout_.SpeedColors)
    AppendKmlLine(text, MultiGeometryEnd(layout_));
  AppendKmlLine(text, layout_.SpeedColors ? "</Folder>" : "</Placemark>");
  AppendKmlLine(text, "</Folder>");
  AppendKmlLine(text, "</kml>");
  out_.HandOn();
}

void TKmlSegmentWriter::BeginLine() {
  if (track_)
    track_->Begin(HeightModeOf(settings_));
  else
    AppendLineStringStart(out_.Text(), settings_);
}

void TKmlSegmentWriter::EndLine() {
  if (track_)
    track_->End();
  else
    AppendLineStringEnd(out_.Text());
}

}  // namespace routemill
