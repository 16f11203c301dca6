#include "convert/kml_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "convert/xml_text.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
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

constexpr std::size_t kPieceBytes = 1 << 20;

std::size_t CoordinateLineBytes(const TTrackPoint& point) {
  return point.Longitude.size() + point.Latitude.size() + point.Height.size() + 4;
}

char* Put(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

// "longitude,latitude,height" and CR LF at at, which has room for CoordinateLineBytes.
char* PutCoordinateLine(char* at, const TTrackPoint& point) {
  at = Put(at, point.Longitude);
  *at++ = ',';
  at = Put(at, point.Latitude);
  *at++ = ',';
  at = Put(at, point.Height);
  return Put(at, kLineEnd);
}

void AppendHead(std::string& out, const TConversionSettings& settings) {
  AppendLine(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  AppendLine(out, "<kml xmlns=\"http://earth.google.com/kml/2.0\">");
  AppendLine(out, "<Folder>");
  AppendElementLine(out, "name", settings.FolderName);
  AppendLine(out, "<open>1</open>");
  AppendLine(out, "<Placemark>");
  AppendElementLine(out, "name", settings.PlacemarkName);
  out += "<description><![CDATA[";
  AppendCdataText(out, DocumentText(settings.Description));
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
}

void AppendTail(std::string& out) {
  AppendLine(out, "</coordinates>");
  AppendLine(out, "</LineString>");
  AppendLine(out, "</Placemark>");
  AppendLine(out, "</Folder>");
  AppendLine(out, "</kml>");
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

TKmlDocumentWriter::TKmlDocumentWriter(const TConversionSettings& settings, TDocumentOutput& out)
    : out_(out), piece_(std::make_unique_for_overwrite<char[]>(kPieceBytes)) {
  std::string head;
  AppendHead(head, settings);
  out_.Write(head);
}

void TKmlDocumentWriter::AddPoints(std::span<const TTrackPoint> points) {
  for (const TTrackPoint& point : points) {
    const std::size_t bytes = CoordinateLineBytes(point);
    if (piece_size_ + bytes > kPieceBytes) Flush();
    if (bytes > kPieceBytes) {  // texts of no record, but written all the same
      std::string line(bytes, '\0');
      PutCoordinateLine(line.data(), point);
      out_.Write(line);
      continue;
    }
    piece_size_ = static_cast<std::size_t>(PutCoordinateLine(piece_.get() + piece_size_, point) -
                                           piece_.get());
  }
}

char* TKmlDocumentWriter::PutPointLine(char* at, const TTrackPoint& point) const {
  return PutCoordinateLine(at, point);
}

// Small pieces are gathered, large ones written as they are.
void TKmlDocumentWriter::AddPointLines(std::string_view lines) {
  if (lines.size() < kPieceBytes / 16 && piece_size_ + lines.size() <= kPieceBytes) {
    std::memcpy(piece_.get() + piece_size_, lines.data(), lines.size());
    piece_size_ += lines.size();
    return;
  }
  Flush();
  out_.Write(lines);
}

void TKmlDocumentWriter::Flush() {
  out_.Write({piece_.get(), piece_size_});
  piece_size_ = 0;
}

void TKmlDocumentWriter::Finish() {
  Flush();
  std::string tail;
  AppendTail(tail);
  out_.Write(tail);
}

std::string BuildKmlDocument(const TConversionSettings& settings, const TTrackPoints& points) {
  TDocumentText text;
  TKmlDocumentWriter writer(settings, text);
  writer.AddPoints(points);
  writer.Finish();
  return text.Text();
}

void SaveKmlDocument(const std::string& path, const std::string& document) {
  if (const int error = WriteFileAtomically(path, document)) RaiseCreateError(path, error);
}

}  // namespace routemill
