/*
 * Writes a KML document around a stream of coordinate lines. The constructor sends the head,
 * points or ready lines are then gathered in a fixed buffer that is flushed when the next would
 * not fit, and Finish sends the rest and the tail. Finish is called once, after the last point,
 * and the output must outlive the writer.
 */
#include "convert/kml_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "convert/kml_text.h"
#include "platform/file_io.h"
#include "platform/system_colors.h"

namespace routemill {
namespace {

constexpr std::size_t kPieceBytes = 1 << 20;

void AppendHead(std::string& out, const TConversionSettings& settings) {
  AppendKmlLine(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  AppendKmlLine(out, "<kml xmlns=\"http://earth.google.com/kml/2.0\">");
  AppendKmlLine(out, "<Folder>");
  AppendKmlElement(out, "name", settings.FolderName);
  AppendKmlLine(out, "<open>1</open>");
  AppendKmlLine(out, "<Placemark>");
  AppendKmlElement(out, "name", settings.PlacemarkName);
  AppendKmlDescription(out, settings.Description);
  AppendKmlStyle(out, KmlColorText(settings.LineColor, settings.Transparency), settings.WidthText);
  AppendLineStringStart(out, settings);
}

void AppendTail(std::string& out) {
  AppendLineStringEnd(out);
  AppendKmlLine(out, "</Placemark>");
  AppendKmlLine(out, "</Folder>");
  AppendKmlLine(out, "</kml>");
}

}  // namespace

// The low byte of the colour is red, so printing the number in hex already gives blue, green, red.
// Rgb(255, 128, 0) is 0x0080FF and with transparency 0 becomes "FF0080FF".
std::string KmlColorText(std::int32_t line_color, int transparency) {
  const std::uint32_t rgb = ResolveColorValue(line_color);
  // KML counts opacity, the settings transparency, hence the reversal; values outside 0 to 255 are
  // clamped first so that alpha stays two digits.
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
    const std::size_t bytes = PointLineRoom(point);
    if (piece_size_ + bytes > kPieceBytes) Flush();
    // Such a point has also met the condition above, so the buffer is already flushed and the line
    // keeps its place in the order.
    if (bytes > kPieceBytes) {  // texts of no record, but written all the same
      std::string line;
      AppendCoordinateLine(line, point);
      out_.Write(line);
      continue;
    }
    // The size follows the end that was really written, so the room asked for may be larger than
    // the line.
    piece_size_ = static_cast<std::size_t>(PutCoordinateLine(piece_.get() + piece_size_, point) -
                                           piece_.get());
  }
}

// Small pieces are gathered, large ones written as they are.
void TKmlDocumentWriter::AddCoordinateLines(std::string_view lines) {
  // Only texts below 65536 bytes that still fit are copied; the rest skip the copy.
  if (lines.size() < kPieceBytes / 16 && piece_size_ + lines.size() <= kPieceBytes) {
    std::memcpy(piece_.get() + piece_size_, lines.data(), lines.size());
    piece_size_ += lines.size();
    return;
  }
  // Earlier lines have to go out first, or the points would change order.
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
  WriteFileAtomically(path, document);
}

}  // namespace routemill
