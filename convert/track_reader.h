#pragma once
// Reading a track file into lines and selecting the positions through which the KML line runs.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "convert/conversion_settings.h"
#include "platform/file_io.h"
#include "platform/large_pages.h"

namespace routemill {

// The lines of a track file, without their line breaks, as views into the one buffer that holds
// the file's bytes. The views stay valid while this object lives, also after it has been moved.
using TTrackLineList = std::vector<std::string_view, TLargeBufferAllocator<std::string_view>>;

struct TTrackLines {
  TFileBytes Buffer;
  TTrackLineList Lines;
};

// One selected position: texts copied unchanged from a track line (views into its
// TTrackLines, or the text "0"). Height is the third coordinate of the height mode: the altitude,
// the speed or "0". The other fields of the record are there for writers that need them.
struct TTrackPoint {
  std::string_view Longitude;
  std::string_view Latitude;
  std::string_view Height;
  std::string_view Time = {};        // field 2, hhmmss
  std::string_view Altitude = {};    // field 5
  std::string_view Speed = {};       // field 6
  std::string_view Satellites = {};  // field 9: its one or two leading digits
};

using TTrackPoints = std::vector<TTrackPoint, TLargeBufferAllocator<TTrackPoint>>;

// Splits text into lines: CR LF, a CR alone and an LF alone each end a line (so LF CR makes an
// empty line between), a break at the very end adds no line, and a byte 0 ends the text.
TTrackLineList SplitTrackLines(std::string_view text);

// Reads the whole file and splits it into lines. Raises EFOpenError.
TTrackLines ReadTrackLines(const std::string& path);

// What became of the lines of one track.
struct TTrackLineCounts {
  std::uint64_t Lines = 0;          // lines read
  std::uint64_t Points = 0;         // points handed on
  std::uint64_t NotRecords = 0;     // lines that hold no record
  std::uint64_t Repeats = 0;        // records left out as a repeat of the previous position
  std::uint64_t NullPositions = 0;  // records left out for their null position
  std::uint64_t Filtered = 0;       // points left out by the converter's filter
  std::uint64_t Simplified = 0;     // points left out by the converter's simplification
};

// The positions of the lines in order, leaving out each repeat of the previous position and each
// null position (longitude and latitude both "0.000000"); see TTrackPointSelector. What became of
// the lines goes to counts when given.
TTrackPoints SelectTrackPoints(const TTrackLineList& lines, THeightMode mode,
                               TTrackLineCounts* counts = nullptr);

}  // namespace routemill
