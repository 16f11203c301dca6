#pragma once
// The lines that every KML document of a conversion is made of: one element a line, no
// indentation, CR LF after every line, texts of the settings in UTF-8 that XML accepts.
#include <cstddef>
#include <string>
#include <string_view>

#include "convert/conversion_settings.h"
#include "convert/track_reader.h"
#include "convert/track_stream_lines.h"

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

// The coordinate line of a point: "longitude,latitude,height" and CR LF.
inline constexpr TPointLineFormat kKmlCoordinateLine({TPointLineFormat::TField::kLongitude,
                                                      TPointLineFormat::TField::kLatitude,
                                                      TPointLineFormat::TField::kHeight},
                                                     {"", ",", ",", "\r\n"});
void AppendCoordinateLine(std::string& out, const TTrackPoint& point);

}  // namespace routemill
