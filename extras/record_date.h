#pragma once
// The date GoPal 4.8 and later write into every record: lines of 12 fields, whose field 10 is the
// record's UTC date (YYYYMMDD), as in
// "38528677, 213232, 8.232662, 50.307048, 341.95, 180.227, 2, 0.766000, 11, 20091106, 0, 300".
#include <optional>
#include <string>
#include <string_view>

#include "extras/output_options.h"

namespace routemill {

// The UTC date and time of day of a record.
struct TRecordStart {
  TTrackDate Date;
  int SecondsOfDay = 0;
};

// The date and time of the record of a line of exactly 12 fields (each separated by a comma and
// one space) whose first nine are a record and whose field 10 is a date; nothing for any other
// line.
std::optional<TRecordStart> RecordStartOfLine(std::string_view line);

// The start of the track's first point: RecordStartOfLine of the first line that holds a record
// of a position (not the null position), read from the file's start; nothing when that line has
// nine fields, when there is no such line, or when the file cannot be read.
std::optional<TRecordStart> RecordStartOfTrack(const std::string& path);

}  // namespace routemill
