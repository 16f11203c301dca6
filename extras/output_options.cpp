#include "extras/output_options.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "convert/convert_command.h"
#include "extras/format_job.h"
#include "extras/record_date.h"
#include "extras/track_date.h"
#include "platform/path_parts.h"

namespace routemill {
namespace {

std::string DateText(const TTrackDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
  return text;
}

// False for NaN too.
bool IsFiniteAndNotNegative(double value) { return value >= 0 && !std::isinf(value); }

void CheckOptionValues(const TOutputOptions& options) {
  if (options.Filter && (!(options.MaxSpeedKmh > 0) || std::isinf(options.MaxSpeedKmh)))
    throw EConversionOptionError("The highest speed of the filter must be a number above 0 km/h.");
  if (options.SplitGapSeconds && !IsFiniteAndNotNegative(*options.SplitGapSeconds))
    throw EConversionOptionError("The gap between segments must be a number of seconds, 0 or more.");
  if (options.SimplifyMetres && !IsFiniteAndNotNegative(*options.SimplifyMetres))
    throw EConversionOptionError(
        "The distance of the simplification must be a number of metres, 0 or more.");
  if (options.Date && !IsValidDate(*options.Date))
    throw EConversionOptionError("There is no date " + DateText(*options.Date) + ".");
}

// What a format may be unable to hold, with the words of the message when it cannot.
struct TFormatFeature {
  bool TFormatSupport::*Supported;
  bool (*Asked)(const TOutputOptions& options);
  std::string_view Missing;  // "line colours", as in "GPX has no line colours"
  std::string_view Option;   // "colours by speed", as in "colours by speed need KML or KMZ"
};

constexpr TFormatFeature kFormatFeatures[] = {
    {&TFormatSupport::Times, [](const TOutputOptions& o) { return o.Time; }, "times", "times"},
    {&TFormatSupport::Segments,
     [](const TOutputOptions& o) { return o.SplitGapSeconds.has_value(); }, "segments",
     "segments"},
    {&TFormatSupport::SpeedColors, [](const TOutputOptions& o) { return o.ColorBySpeed; },
     "line colours", "colours by speed"},
};

// Raises EConversionOptionError when the format cannot hold what the options ask for, naming the
// formats that can.
void CheckFormatHoldsOptions(const TOutputOptions& options) {
  for (const TFormatFeature& feature : kFormatFeatures) {
    if (!feature.Asked(options) || options.Format->Supports.*feature.Supported) continue;
    std::vector<std::string> holders;
    for (const TOutputFormat& format : OutputFormats()) {
      if (format.Supports.*feature.Supported) holders.emplace_back(format.Label);
    }
    throw EConversionOptionError(std::string(options.Format->Label) + " has no " +
                                 std::string(feature.Missing) + ": " +
                                 std::string(feature.Option) + " need " +
                                 AlternativesText(holders) + ".");
  }
}

// The clock of the points' times: from the track's date with times (given, in its 12-field
// records or in its file's name), else from any day, which is
// enough to measure gaps.
std::optional<TTrackClock> ClockOf(const std::string& input_file, const TOutputOptions& options) {
  if (!options.Time)
    return options.SplitGapSeconds ? std::optional<TTrackClock>(std::in_place) : std::nullopt;
  if (options.Date) return TTrackClock(DaysSinceEpoch(*options.Date));
  if (const std::optional<TRecordStart> record = RecordStartOfTrack(input_file))
    return TTrackClock(DaysSinceEpoch(record->Date), record->SecondsOfDay);
  const std::optional<TTrackNameStart> start = TrackStartOfFileName(input_file);
  if (!start) {
    throw EConversionOptionError("The name of \"" + std::string(NamePart(input_file)) +
                                 "\" holds no date (as track20080703_173036.trk does) for the "
                                 "times of its points; give the track's date.");
  }
  return TTrackClock(DaysSinceEpoch(start->Date), start->SecondsOfDay);
}

// The figures of the points the options write, from a reading of the track of its own.
TTrackFigures FiguresOf(const TConversionSettings& settings, const TOutputOptions& options,
                        std::optional<TTrackClock> clock, const TTrackStreamOptions& stream) {
  TTrackStreamOptions quiet_stream = stream;
  quiet_stream.BytesRead = nullptr;  // the progress counts the conversion's reading only
  TPositionalFile track(settings.InputFile);
  TTrackFigures figures;
  TFormatJob job{track, settings, options, std::move(clock), quiet_stream, &figures};
  TNoSegments nothing;
  StreamSegments(job, nothing);
  return figures;
}

// The settings with the track's figures added to the description.
TConversionSettings DescribedSettings(const TConversionSettings& settings,
                                      const TOutputOptions& options,
                                      const std::optional<TTrackClock>& clock,
                                      const TTrackStreamOptions& stream) {
  TConversionSettings described = settings;
  if (!described.Description.empty()) described.Description += "\r\n";
  described.Description += FiguresDescription(FiguresOf(settings, options, clock, stream));
  return described;
}

}  // namespace

TTrackLineCounts ConvertTrackFileWith(const TConversionSettings& settings,
                                      const TOutputOptions& options,
                                      const TTrackStreamOptions& stream, TTrackFigures* figures) {
  if (options.IsDefault() && !figures) return ConvertTrackFile(settings, stream);
  CheckOptionValues(options);
  CheckFormatHoldsOptions(options);
  std::optional<TTrackClock> clock = ClockOf(settings.InputFile, options);
  const TConversionSettings written =
      options.Describe ? DescribedSettings(settings, options, clock, stream) : settings;
  TPositionalFile track(settings.InputFile);
  TFormatJob job{track, written, options, std::move(clock), stream, figures};
  return options.Format->Write(job);
}

}  // namespace routemill
