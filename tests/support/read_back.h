#pragma once
// Written documents read back by independent readers: GDAL's ogrinfo and GPSBabel.
#include <map>
#include <string>
#include <vector>

namespace routemill::testing {

// The standard output of a shell command (its standard error too when the command says 2>&1).
std::string RunCommand(const std::string& command);

// Whether a program is on the PATH.
bool HasProgram(const std::string& name);

// A feature as ogrinfo lists it: its layer, its fields (the first line of each value) and its
// geometry in WKT.
struct GdalFeature {
  std::string layer;
  std::map<std::string, std::string> fields;
  std::string geometry;
};

// Every feature of every layer of the source (a path, or a GDAL virtual path as /vsizip/...).
std::vector<GdalFeature> ReadWithGdal(const std::string& source);

// The positions of a WKT geometry in order, every part of a multi-geometry included: "x y z".
std::vector<std::string> WktPositions(const std::string& wkt);

// The track points of a GPX file as GPSBabel reads them: a line each of the columns it gives
// after the point's number, "latitude,longitude", then altitude, date and time (UTC) when the
// file holds them.
std::vector<std::string> ReadGpxWithGpsbabel(const std::string& path);

// A GeoJSON file as Python's JSON parser reads it: its first line "FeatureCollection|<name>",
// then a line for each feature: the geometry's type, the number of positions of each line
// (blank-separated), then the properties name, stroke, stroke-width, stroke-opacity, whether
// "times" holds one time for each position ("-" without times), the first position's numbers
// and the first time, all separated by "|". A parse error gives a line of its own.
std::vector<std::string> ReadGeoJsonWithPython(const std::string& path);

}  // namespace routemill::testing
