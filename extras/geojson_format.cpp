// The GeoJSON format (RFC 7946): a FeatureCollection holding the track as one Feature, a
// LineString, or with segments a MultiLineString; with colours by speed a Feature per piece. The
// line's style goes into the properties by the names web maps read (simplestyle: "stroke",
// "stroke-width", "stroke-opacity"); with times a property "times" holds one xsd:dateTime per
// coordinate, in the shape of the coordinates. The collection's head, each feature and its tail
// are lines of their own.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "convert/kml_writer.h"
#include "extras/format_job.h"
#include "extras/output_format.h"
#include "extras/scratch_file.h"
#include "extras/speed_colors.h"
#include "extras/track_date.h"
#include "platform/codepage.h"

namespace routemill {
namespace {

// A text of the settings (in the system's code page) as a JSON string.
void AppendJsonString(std::string& out, std::string_view ansi_text) {
  out += '"';
  for (const char c : AnsiToUtf8(ansi_text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  out += '"';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number's text as JSON writes it: unchanged when it is one already; else a decimal number of
// the record's form ("08.500000", "-007") without the leading zeros JSON does not allow; else
// the shortest text of the value it reads as; null for a text that is no number.
void AppendJsonNumber(std::string& out, std::string_view text) {
  const std::size_t sign = text.starts_with('-') ? 1 : 0;
  std::size_t digits = sign;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  std::size_t fraction = digits;
  if (fraction < text.size() && text[fraction] == '.') {
    while (++fraction < text.size() && IsDigit(text[fraction])) {
    }
    if (fraction == digits + 1) fraction = 0;  // a dot without digits behind it
  }
  if (digits > sign && fraction == text.size()) {
    std::size_t first = sign;
    while (first + 1 < digits && text[first] == '0') ++first;
    out += text.substr(0, sign);
    out += text.substr(first);
    return;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    out += "null";
    return;
  }
  char shortest[32];
  out.append(shortest, std::to_chars(shortest, shortest + sizeof shortest, value).ptr);
}

// The simplestyle members of a KML colour text (alpha, blue, green, red) and a line width.
void AppendStyle(std::string& out, std::string_view kml_color, const std::string& width_text) {
  out += ",\"stroke\":\"#";
  out += kml_color.substr(6, 2);
  out += kml_color.substr(4, 2);
  out += kml_color.substr(2, 2);
  out += '"';
  if (!width_text.empty()) {
    out += ",\"stroke-width\":";
    AppendJsonNumber(out, width_text);
  }
  int alpha = 0;
  std::from_chars(kml_color.data(), kml_color.data() + 2, alpha, 16);
  char opacity[16];
  std::snprintf(opacity, sizeof opacity, "%.3g", alpha / 255.0);
  out += ",\"stroke-opacity\":";
  out += opacity;
}

class TGeoJsonWriter final : public TTrackSegmentSink {
 public:
  TGeoJsonWriter(const TFormatJob& job, TDocumentOutput& out)
      : settings_(job.Settings),
        times_(job.Options.Time),
        segments_(job.Options.SplitGapSeconds.has_value()),
        speed_colors_(job.Options.ColorBySpeed),
        heights_(HeightModeOf(job.Settings) != THeightMode::hmClamped),
        out_(out) {
    std::string& text = out_.Text();
    text += "{\"type\":\"FeatureCollection\",\"name\":";
    AppendJsonString(text, settings_.FolderName);
    text += ",\"features\":[\n";
  }

  void BeginSegment(int speed_class) override {
    speed_class_ = speed_class;
    if (speed_colors_ || !feature_open_) BeginFeature();
    if (!speed_colors_ && segments_) {
      if (lines_++ > 0) Both(",");
      Both("[");
    }
    points_ = 0;
  }

  void AddPoint(const TTrackPoint& point, std::int64_t seconds) override {
    std::string& text = out_.Text();
    if (points_++ > 0) text += ',';
    text += '[';
    AppendJsonNumber(text, point.Longitude);
    text += ',';
    AppendJsonNumber(text, point.Latitude);
    if (heights_) {
      text += ',';
      AppendJsonNumber(text, point.Height);
    }
    text += ']';
    out_.HandOnIfFull();
    if (!times_) return;
    if (points_ > 1) pending_times_ += ',';
    pending_times_ += '"';
    pending_times_ += UtcTimeText(seconds);
    pending_times_ += '"';
    KeepTimesIfFull();
  }

  void EndSegment() override {
    if (speed_colors_) {
      EndFeature(SpeedClassName(speed_class_),
                 SpeedClassColorText(speed_class_, settings_.Transparency));
    } else if (segments_) {
      Both("]");
    }
  }

  void Finish() {
    if (!speed_colors_) {
      if (!feature_open_) BeginFeature();
      EndFeature(settings_.PlacemarkName,
                 KmlColorText(settings_.LineColor, settings_.Transparency));
    }
    out_.Text() += "\n]}\n";
    out_.HandOn();
  }

 private:
  static constexpr std::size_t kPendingBytes = std::size_t{1} << 20;

  // Writes text into the coordinates and, with times, into the times alike.
  void Both(std::string_view text) {
    out_.Text() += text;
    if (times_) pending_times_ += text;
  }

  void BeginFeature() {
    std::string& text = out_.Text();
    if (features_++ > 0) text += ",\n";
    const bool multi = segments_ && !speed_colors_;
    text += "{\"type\":\"Feature\",\"geometry\":{\"type\":\"";
    text += multi ? "MultiLineString" : "LineString";
    text += "\",\"coordinates\":[";
    feature_open_ = true;
    lines_ = 0;
    points_ = 0;
  }

  void EndFeature(const std::string& name, std::string_view kml_color) {
    std::string& text = out_.Text();
    text += "]},\"properties\":{\"name\":";
    AppendJsonString(text, name);
    if (speed_colors_) {
      text += ",\"track\":";
      AppendJsonString(text, settings_.PlacemarkName);
    }
    text += ",\"description\":";
    AppendJsonString(text, settings_.Description);
    AppendStyle(text, kml_color, settings_.WidthText);
    if (times_) {
      text += ",\"times\":[";
      out_.HandOn();
      times_file_.CopyTo(out_);
      out_.Text() += pending_times_;
      pending_times_.clear();
      out_.Text() += ']';
    }
    out_.Text() += "}}";
    feature_open_ = false;
  }

  void KeepTimesIfFull() {
    if (pending_times_.size() < kPendingBytes) return;
    times_file_.Write(pending_times_);
    pending_times_.clear();
  }

  const TConversionSettings& settings_;
  const bool times_, segments_, speed_colors_, heights_;
  TDocumentPieces out_;
  TScratchFile times_file_;
  std::string pending_times_;
  bool feature_open_ = false;
  int speed_class_ = kNoSpeedClass;
  std::uint64_t features_ = 0, lines_ = 0, points_ = 0;
};

}  // namespace

// The format's writer (TFormatWriter).
TTrackLineCounts WriteGeoJsonFile(TFormatJob& job) {
  TDocumentFile file(job.Settings.OutputFile);
  TGeoJsonWriter geojson(job, file);
  const TTrackLineCounts counts = StreamSegments(job, geojson);
  geojson.Finish();
  file.Commit();
  return counts;
}

}  // namespace routemill
