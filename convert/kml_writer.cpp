#include "convert/kml_writer.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "convert/xml_text.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/large_pages.h"
#include "platform/system_colors.h"

namespace routemill {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A text of the settings as it may stand in the file: UTF-8 that XML accepts.
std::string DocumentText(const std::string& ansi_text) {
  return XmlSafeUtf8(AnsiToUtf8(ansi_text));
}

void AppendLine(std::string& out, std::string_view line) {
  out += line;
  out += kLineEnd;
}

void AppendElementLine(std::string& out, std::string_view tag, const std::string& ansi_text) {
  out += '<';
  out += tag;
  out += '>';
  AppendEscapedText(out, DocumentText(ansi_text));
  out += "</";
  out += tag;
  out += '>';
  out += kLineEnd;
}

std::string_view AltitudeModeLine(THeightMode mode) {
  switch (mode) {
    case THeightMode::hmAltitude:
      return "<altitudeMode>absolute</altitudeMode>";
    case THeightMode::hmSpeed:
      return "<altitudeMode>relativeToGround</altitudeMode>";
    case THeightMode::hmClamped:
      break;
  }
  return "<altitudeMode>clampToGround</altitudeMode>";  // KML's name for it
}

std::size_t CoordinateBytes(const TTrackPoints& points) {
  std::size_t bytes = 0;
  for (const TTrackPoint& point : points)
    bytes += point.Longitude.size() + point.Latitude.size() + point.Height.size() + 4;
  return bytes;
}

void AppendCoordinates(std::string& out, const TTrackPoints& points) {
  for (const TTrackPoint& point : points) {
    out += point.Longitude;
    out += ',';
    out += point.Latitude;
    out += ',';
    out += point.Height;
    out += kLineEnd;
  }
}

}  // namespace

std::string KmlColorText(std::int32_t line_color, int transparency) {
  const std::uint32_t rgb = ResolveColorValue(line_color);
  const int alpha = 255 - std::clamp(transparency, 0, 255);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(rgb));
  char alpha_pair[4];
  std::snprintf(alpha_pair, sizeof alpha_pair, "%02X", static_cast<unsigned>(alpha));
  return std::string(alpha_pair) + std::string(digits, 6);
}

std::string BuildKmlDocument(const TConversionSettings& settings, const TTrackPoints& points) {
  const std::string description = DocumentText(settings.Description);
  std::string out;
  out.reserve(
      1024 + description.size() +
      6 * (settings.FolderName.size() + settings.PlacemarkName.size() + settings.WidthText.size()) +
      CoordinateBytes(points));
  AdviseLargePages(out.data(), out.capacity());

  AppendLine(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  AppendLine(out, "<kml xmlns=\"http://earth.google.com/kml/2.0\">");
  AppendLine(out, "<Folder>");
  AppendElementLine(out, "name", settings.FolderName);
  AppendLine(out, "<open>1</open>");
  AppendLine(out, "<Placemark>");
  AppendElementLine(out, "name", settings.PlacemarkName);
  out += "<description><![CDATA[";
  AppendCdataText(out, description);
  AppendLine(out, "]]></description>");
  AppendLine(out, "<Style>");
  AppendLine(out, "<LineStyle>");
  AppendLine(out, "<color>" + KmlColorText(settings.LineColor, settings.Transparency) + "</color>");
  AppendElementLine(out, "width", settings.WidthText);
  AppendLine(out, "</LineStyle>");
  AppendLine(out, "<PolyStyle>");
  AppendLine(out, "<outline>1</outline>");
  AppendLine(out, "<fill>0</fill>");
  AppendLine(out, "</PolyStyle>");
  AppendLine(out, "</Style>");
  AppendLine(out, "<LineString>");
  AppendLine(out, settings.Extrude ? "<extrude>1</extrude>" : "<extrude>0</extrude>");
  AppendLine(out, AltitudeModeLine(HeightModeOf(settings)));
  AppendLine(out, "<coordinates>");
  AppendCoordinates(out, points);
  AppendLine(out, "</coordinates>");
  AppendLine(out, "</LineString>");
  AppendLine(out, "</Placemark>");
  AppendLine(out, "</Folder>");
  AppendLine(out, "</kml>");
  return out;
}

void SaveKmlDocument(const std::string& path, const std::string& document) {
  if (const int error = WriteFileAtomically(path, document)) RaiseCreateError(path, error);
}

}  // namespace routemill
