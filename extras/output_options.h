#pragma once
// The converter's opt-in extras: other formats, times, a filter of impossible records, segments
// and colours by speed. With the defaults, a conversion writes exactly the window's document.
#include <optional>
#include <string>

#include "convert/conversion_settings.h"
#include "convert/track_stream.h"
#include "extras/output_format.h"
#include "platform/errors.h"

namespace routemill {

struct TTrackFigures;

// An option that cannot be applied to a track; the message says why.
class EConversionOptionError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// A calendar date, as in "2008-07-03".
struct TTrackDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
};

struct TOutputOptions {
  // A row of OutputFormats(), never null.
  const TOutputFormat* Format = &DefaultOutputFormat();
  // Every point gets its time: the date Date gives, else that of the first point's record when
  // it has 12 fields (record_date.h), else that of the track's file name; the time of day from
  // field 2, rolling over midnight. KML then holds a gx:Track.
  bool Time = false;
  std::optional<TTrackDate> Date;
  // Leaves out records that cannot be real: beyond the poles or the date line, without
  // satellites, or a jump faster than MaxSpeedKmh from the previous point kept.
  bool Filter = false;
  double MaxSpeedKmh = 300;
  // A new segment where more than this many seconds lie between two records.
  std::optional<double> SplitGapSeconds;
  // The line in segments coloured by speed class.
  bool ColorBySpeed = false;
  // The track's figures (track_summary.h) added to its description.
  bool Describe = false;
  // Leaves out the points within this many metres of the line kept (line_simplifier.h).
  std::optional<double> SimplifyMetres;

  bool IsDefault() const {
    return Format == &DefaultOutputFormat() && !Time && !Date && !Filter && !SplitGapSeconds &&
           !ColorBySpeed && !Describe && !SimplifyMetres;
  }
};

// Converts as ConvertTrackFile does, with the extras of options; the counts' Points are the
// points written, Filtered those the filter left out, Simplified those the simplification left
// out. Raises the file errors of reading and saving, and EConversionOptionError (a message for
// the user) when an option cannot be applied to this track, such as times without a date in the
// file's name, or asks for what the format cannot hold; then no file is written. The figures of
// the points written go to figures when given.
TTrackLineCounts ConvertTrackFileWith(const TConversionSettings& settings,
                                      const TOutputOptions& options,
                                      const TTrackStreamOptions& stream = {},
                                      TTrackFigures* figures = nullptr);

}  // namespace routemill
