/*
 * Appends the building blocks of a KML document to a string that the caller owns. Texts of the
 * settings pass through DocumentText first and are then escaped or put into CDATA, whichever their
 * element needs, while tags and fixed lines are added as they are.
 */
#include "convert/kml_text.h"

#include "convert/xml_text.h"
#include "platform/codepage.h"

namespace routemill {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string DocumentText(const std::string& ansi_text) {
  return XmlSafeUtf8(AnsiToUtf8(ansi_text));
}

void AppendKmlLine(std::string& out, std::string_view line) {
  out += line;
  out += kLineEnd;
}

// The tag is written unescaped, so it must be a valid element name; only the text is converted and
// escaped.
void AppendKmlElement(std::string& out, std::string_view tag, const std::string& ansi_text) {
  out += '<';
  out += tag;
  out += '>';
  AppendEscapedText(out, DocumentText(ansi_text));
  out += "</";
  out += tag;
  out += '>';
  out += kLineEnd;
}

void AppendKmlDescription(std::string& out, const std::string& ansi_description) {
  out += "<description><![CDATA[";
  AppendCdataText(out, DocumentText(ansi_description));
  AppendKmlLine(out, "]]></description>");
}

void AppendKmlStyle(std::string& out, std::string_view color_text, const std::string& width_text) {
  AppendKmlLine(out, "<Style>");
  AppendKmlLine(out, "<LineStyle>");
  out += "<color>";
  out += color_text;
  AppendKmlLine(out, "</color>");
  AppendKmlElement(out, "width", width_text);
  AppendKmlLine(out, "</LineStyle>");
  AppendKmlLine(out, "<PolyStyle>");
  AppendKmlLine(out, "<outline>1</outline>");
  AppendKmlLine(out, "<fill>0</fill>");
  AppendKmlLine(out, "</PolyStyle>");
  AppendKmlLine(out, "</Style>");
}

std::string_view KmlAltitudeModeLine(THeightMode mode) {
  switch (mode) {
    case THeightMode::hmAltitude:
      return "<altitudeMode>absolute</altitudeMode>";
    case THeightMode::hmSpeed:
      return "<altitudeMode>relativeToGround</altitudeMode>";
    case THeightMode::hmClamped:
      // Clamped leaves the switch for the last return, which also covers a value outside the enum.
      break;
  }
  return "<altitudeMode>clampToGround</altitudeMode>";  // KML's name for it
}

void AppendLineStringStart(std::string& out, const TConversionSettings& settings) {
  AppendKmlLine(out, "<LineString>");
  AppendKmlLine(out, settings.Extrude ? "<extrude>1</extrude>" : "<extrude>0</extrude>");
  // The mode comes from HeightModeOf, as it does for the reading of the points, so the altitude
  // mode fits the heights written.
  AppendKmlLine(out, KmlAltitudeModeLine(HeightModeOf(settings)));
  AppendKmlLine(out, "<coordinates>");
}

void AppendLineStringEnd(std::string& out) {
  AppendKmlLine(out, "</coordinates>");
  AppendKmlLine(out, "</LineString>");
}

void AppendCoordinateLine(std::string& out, const TTrackPoint& point) {
  const std::size_t start = out.size();
  // The string is grown first and not trimmed after Put, so LineBytes must give the exact length:
  // "8.5", "47.1" and "400" take 10 bytes, two commas and CR LF, 14 in all.
  out.resize(start + kKmlCoordinateLine.LineBytes(point));
  kKmlCoordinateLine.Put(out.data() + start, point);
}

}  // namespace routemill
