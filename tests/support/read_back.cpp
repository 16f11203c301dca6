/*
 * Runs command line readers over written documents and turns what they print into values that a
 * test can compare. Each reader function builds a shell command, has RunCommand capture its text
 * and parses that line by line. The commands merge stderr into stdout, so a tool's complaint lands
 * among the parsed lines, and the tool's exit status is not passed on.
 */
#include "support/read_back.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace routemill::testing {
namespace {

// Single quotes keep the shell from touching blanks, "$" and double quotes. The text itself must
// hold no single quote, which would end the quoting early; kScript therefore uses double quotes
// only.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// "  NAME (Type) = value" of a field line, or "  Style = value", as name and value.
bool SplitFieldLine(const std::string& line, std::string& name, std::string& value) {
  if (StartsWith(line, "  Style = ")) {
    name = "Style";
    value = line.substr(10);
    return true;
  }
  // The first match of each mark counts, so parentheses inside the value do no harm: in "  name
  // (String) = A (b) = c" open is 6 and equals is 14, which gives "name" and "A (b) = c".
  const auto open = line.find(" (");
  const auto equals = line.find(") = ");
  if (open == std::string::npos || equals == std::string::npos || equals < open) return false;
  name = line.substr(2, open - 2);
  value = line.substr(equals + 4);
  return true;
}

// Tells "  LINESTRING (7 50,8 51)" from a field line, which has ") = " after its type. A geometry
// without a parenthesis, such as "  POINT EMPTY", does not count.
bool IsGeometryLine(const std::string& line) {
  return line.size() > 2 && line[2] >= 'A' && line[2] <= 'Z' &&
         line.find(" (", 2) != std::string::npos && line.find(") = ") == std::string::npos;
}

}  // namespace

std::string RunCommand(const std::string& command) {
  // The deleter is pclose, which also waits for the command to end, on every way out.
  std::unique_ptr<FILE, decltype(&::pclose)> pipe(::popen(command.c_str(), "r"), &::pclose);
  if (!pipe) return {};
  std::string output;
  char buffer[4096];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get()))
    output.append(buffer, got);
  return output;
}

bool HasProgram(const std::string& name) {
  return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

std::vector<GdalFeature> ReadWithGdal(const std::string& source) {
  std::vector<GdalFeature> features;
  std::stringstream listing(RunCommand("ogrinfo -al -q " + Quoted(source) + " 2>&1"));
  std::string layer;
  for (std::string line; std::getline(listing, line);) {
    std::string name, value;
    if (StartsWith(line, "Layer name: ")) {
      layer = line.substr(12);
    } else if (StartsWith(line, "OGRFeature(")) {
      // The layer's name is printed once ahead of its features, so each feature takes a copy of
      // the latest one.
      features.push_back({layer, {}, {}});
    } else if (features.empty() || !StartsWith(line, "  ")) {
      continue;  // a value's further lines, or a message
    } else if (IsGeometryLine(line)) {
      features.back().geometry = line.substr(2);
    } else if (SplitFieldLine(line, name, value)) {
      features.back().fields[name] = value;
    }
  }
  return features;
}

std::vector<std::string> WktPositions(const std::string& wkt) {
  std::vector<std::string> positions;
  std::string position;
  // Text without a parenthesis gives an empty range and so no positions.
  for (const char c : wkt.substr(wkt.find('(') == std::string::npos ? wkt.size() : wkt.find('('))) {
    if (c == ',' || c == ')') {
      // Closing brackets and the comma between parts meet an empty position and add nothing: "((1
      // 2,3 4),(5 6))" gives "1 2", "3 4" and "5 6".
      if (!position.empty()) positions.push_back(position);
      position.clear();
    } else if (c != '(') {
      if (!(position.empty() && c == ' ')) position += c;
    }
  }
  return positions;
}

std::vector<std::string> ReadGpxWithGpsbabel(const std::string& path) {
  std::stringstream table(RunCommand("gpsbabel -t -i gpx -f " + Quoted(path) +
                                     " -o unicsv,utc=0 -F - 2>&1"));
  std::vector<std::string> points;
  std::string line;
  std::getline(table, line);  // the header: No,Latitude,Longitude,...
  while (std::getline(table, line)) {
    // getline removes only the line feed, so a carriage return would stay at the end of the last
    // column.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto comma = line.find(',');
    if (comma != std::string::npos) points.push_back(line.substr(comma + 1));
  }
  return points;
}

std::vector<std::string> ReadGeoJsonWithPython(const std::string& path) {
  // A single line's coordinates and times are wrapped in a list, so both geometry types share one
  // path. The shape compares counts line by line: lines of 3 and 2 positions with 3 and 2 times
  // give True.
  static constexpr const char* kScript = R"(
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
print(d["type"] + "|" + d["name"])
for f in d["features"]:
    g, p = f["geometry"], f["properties"]
    lines = g["coordinates"] if g["type"] == "MultiLineString" else [g["coordinates"]]
    times = p.get("times")
    if times is not None and g["type"] == "LineString":
        times = [times]
    shape = "-" if times is None else str([len(t) for t in times] == [len(l) for l in lines])
    first = lines[0][0] if lines and lines[0] else []
    print("|".join([g["type"], " ".join(str(len(l)) for l in lines), p["name"], p["stroke"],
                    str(p.get("stroke-width")), str(p["stroke-opacity"]), shape,
                    " ".join(repr(c) for c in first), times[0][0] if times and times[0] else "-"]))
)";
  std::stringstream listing(
      RunCommand("python3 -c " + Quoted(kScript) + " " + Quoted(path) + " 2>&1"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(listing, line);) lines.push_back(line);
  return lines;
}

}  // namespace routemill::testing
