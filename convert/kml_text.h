#pragma once
// The lines that every KML document of a conversion is made of: one element a line, no
// indentation, CR LF after every line, texts of the settings in UTF-8 that XML accepts.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "convert/conversion_settings.h"
#include "convert/track_reader.h"

namespace routemill {

// A text of the settings (in the system's code page) as a document holds it, KML or GPX: UTF-8
// that XML accepts.
std::string DocumentText(const std::string& ansi_text);

void AppendKmlLine(std::string& out, std::string_view line);

// "<tag>text</tag>" for a text in the system's code page, escaped as element content.
void AppendKmlElement(std::string& out, std::string_view tag, const std::string& ansi_text);

// The description element: the text unchanged inside a CDATA section.
void AppendKmlDescription(std::string& out, const std::string& ansi_description);

// The style of a track line in the colour text given, with the width of the settings.
void AppendKmlStyle(std::string& out, std::string_view color_text, const std::string& width_text);

// The altitude mode line of a geometry in the height mode.
std::string_view KmlAltitudeModeLine(THeightMode mode);

// A line string: its start up to the opening coordinates tag (extrude flag and altitude mode of
// the settings), a coordinate line for each point, and its end.
void AppendLineStringStart(std::string& out, const TConversionSettings& settings);
void AppendLineStringEnd(std::string& out);

// The coordinate line of a point: "longitude,latitude,height" and CR LF. Inline: it is made once
// a point.
inline char* PutCoordinateLine(char* at, std::string_view longitude, std::string_view latitude,
                               std::string_view height);
// Puts it at at, which has room for PointLineRoom(point), and returns its end.
inline char* PutCoordinateLine(char* at, const TTrackPoint& point) {
  return PutCoordinateLine(at, point.Longitude, point.Latitude, point.Height);
}
void AppendCoordinateLine(std::string& out, const TTrackPoint& point);
// The same for texts of at most 16 bytes, 16 of which may be read from each, where 16 bytes more
// than the line may be written: each text is copied as one word of 16 bytes.
inline char* PutShortCoordinateLine(char* at, std::string_view longitude, std::string_view latitude,
                                    std::string_view height);

namespace kml_text {

// A coordinate's text is a few bytes: copied in two overlapping words, without a library call.
inline char* Put(char* at, std::string_view text) {
  const char* const from = text.data();
  const std::size_t size = text.size();
  if (size >= 8 && size <= 16) {
    std::memcpy(at, from, 8);
    std::memcpy(at + size - 8, from + size - 8, 8);
  } else if (size >= 4 && size < 8) {
    std::memcpy(at, from, 4);
    std::memcpy(at + size - 4, from + size - 4, 4);
  } else {
    std::memcpy(at, from, size);
  }
  return at + size;
}

inline char* PutShort(char* at, std::string_view text) {
  std::memcpy(at, text.data(), 16);
  return at + text.size();
}

// The coordinate line, each text put by put_text.
template <char* (*put_text)(char*, std::string_view)>
char* PutLine(char* at, std::string_view longitude, std::string_view latitude,
              std::string_view height) {
  at = put_text(at, longitude);
  *at++ = ',';
  at = put_text(at, latitude);
  *at++ = ',';
  at = put_text(at, height);
  *at++ = '\r';
  *at++ = '\n';
  return at;
}

}  // namespace kml_text

inline char* PutCoordinateLine(char* at, std::string_view longitude, std::string_view latitude,
                               std::string_view height) {
  return kml_text::PutLine<kml_text::Put>(at, longitude, latitude, height);
}

inline char* PutShortCoordinateLine(char* at, std::string_view longitude, std::string_view latitude,
                                    std::string_view height) {
  return kml_text::PutLine<kml_text::PutShort>(at, longitude, latitude, height);
}

}  // namespace routemill
