// The table of the output formats. A format is a writer in a file of its own
// (<name>_format.cpp) and a row here. A format that needs a library of its own has its writer in
// the formats module (format_module.h), reached through WriteWithModule.
#include "extras/format_module.h"
#include "extras/output_format.h"

namespace routemill {

TTrackLineCounts WriteKmlFile(TFormatJob& job);
TTrackLineCounts WriteGeoJsonFile(TFormatJob& job);

namespace {

constexpr TFormatWriter KmzInModule = WriteWithModule<&TModuleWriters::Kmz>;
constexpr TFormatWriter GpxInModule = WriteWithModule<&TModuleWriters::Gpx>;

constexpr TDocumentSplice kKmlSplice{"<open>1</open>\r\n", "</Folder>\r\n</kml>\r\n", ""};

constexpr TOutputFormat kOutputFormats[] = {
    {"kml", "KML", ".kml", {.Times = true, .Segments = true, .SpeedColors = true}, WriteKmlFile,
     kKmlSplice},
    {"kmz", "KMZ", ".kmz", {.Times = true, .Segments = true, .SpeedColors = true}, KmzInModule,
     {}, "kml"},
    {"gpx", "GPX", ".gpx", {.Times = true, .Segments = true, .SpeedColors = false}, GpxInModule,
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
