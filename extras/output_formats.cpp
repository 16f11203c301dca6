// The table of the output formats. A format is a writer in a file of its own
// (<name>_format.cpp) and a row here.
#include "extras/output_format.h"

namespace routemill {

TTrackLineCounts WriteKmlFile(TFormatJob& job);
TTrackLineCounts WriteKmzFile(TFormatJob& job);
TTrackLineCounts WriteGpxFile(TFormatJob& job);
TTrackLineCounts WriteGeoJsonFile(TFormatJob& job);

namespace {

constexpr TDocumentSplice kKmlSplice{"<open>1</open>\r\n", "</Folder>\r\n</kml>\r\n", ""};

constexpr TOutputFormat kOutputFormats[] = {
    {"kml", "KML", ".kml", {.Times = true, .Segments = true, .SpeedColors = true}, WriteKmlFile,
     kKmlSplice},
    {"kmz", "KMZ", ".kmz", {.Times = true, .Segments = true, .SpeedColors = true}, WriteKmzFile,
     {}, "kml"},
    {"gpx", "GPX", ".gpx", {.Times = true, .Segments = true, .SpeedColors = false}, WriteGpxFile,
     {" </metadata>\n", "</gpx>\n", ""}},
    {"geojson", "GeoJSON", ".geojson", {.Times = true, .Segments = true, .SpeedColors = true},
     WriteGeoJsonFile, {"\"features\":[\n", "\n]}\n", ",\n"}},
};

}  // namespace

std::span<const TOutputFormat> OutputFormats() { return kOutputFormats; }

const TOutputFormat& DefaultOutputFormat() { return kOutputFormats[0]; }

const TOutputFormat* OutputFormatNamed(std::string_view name) {
  for (const TOutputFormat& format : kOutputFormats) {
    if (format.Name == name) return &format;
  }
  return nullptr;
}

std::string AlternativesText(const std::vector<std::string>& texts) {
  std::string list;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) list += i + 1 == texts.size() ? " or " : ", ";
    list += texts[i];
  }
  return list;
}

}  // namespace routemill
