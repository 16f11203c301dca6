/*
 * Runs a conversion with the chosen output options. The values are checked first, then a chain is
 * built from the track reader through an optional speed filter and an optional segmenter to the
 * writer of the format, which writes to a file or KMZ output. Each stage that holds back data is
 * finished after the stream ends, from the segmenter to the writer, and the output is committed
 * last. An exception on the way therefore skips the commit.
 */
#include "convert/output_options.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "convert/convert_command.h"
#include "convert/gpx_writer.h"
#include "convert/kml_segment_writer.h"
#include "convert/kml_writer.h"
#include "convert/kmz_output.h"
#include "convert/point_filter.h"
#include "convert/track_date.h"
#include "convert/track_segments.h"
#include "platform/path_parts.h"

namespace routemill {
namespace {

std::string DateText(const TTrackDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
  return text;
}

void CheckOptionValues(const TOutputOptions& options) {
  // The comparisons are negated so that NaN fails as well: NaN > 0 is false, which makes the
  // condition true. The speed is checked only when the filter is on.
  if (options.Filter && (!(options.MaxSpeedKmh > 0) || std::isinf(options.MaxSpeedKmh)))
    throw EConversionOptionError("The highest speed of the filter must be a number above 0 km/h.");
  if (options.SplitGapSeconds &&
      (!(*options.SplitGapSeconds >= 0) || std::isinf(*options.SplitGapSeconds)))
    throw EConversionOptionError("The gap between segments must be a number of seconds, 0 or more.");
  if (options.Date && !IsValidDate(*options.Date))
    throw EConversionOptionError("There is no date " + DateText(*options.Date) + ".");
  if (options.Format == TOutputFormat::kGpx && options.ColorBySpeed)
    throw EConversionOptionError("GPX has no line colours: colours by speed need KML or KMZ.");
}

// The clock of the points' times: from the track's date with times, else from any day, which is
// enough to measure gaps.
std::optional<TTrackClock> ClockOf(const std::string& input_file, const TOutputOptions& options) {
  // Without times a clock is needed only to measure gaps, so a default one will do, and with
  // neither option there is none.
  if (!options.Time)
    return options.SplitGapSeconds ? std::optional<TTrackClock>(std::in_place) : std::nullopt;
  // A date given in the options wins over the file name, which is then not read, so the clock gets
  // no start time of day.
  if (options.Date) return TTrackClock(DaysSinceEpoch(*options.Date));
  const std::optional<TTrackNameStart> start = TrackStartOfFileName(input_file);
  if (!start) {
    throw EConversionOptionError("The name of \"" + std::string(NamePart(input_file)) +
                                 "\" holds no date (as track20080703_173036.trk does) for the "
                                 "times of its points; give the track's date.");
  }
  return TTrackClock(DaysSinceEpoch(start->Date), start->SecondsOfDay);
}

// Hands the track's points to sink, through the filter when it is on.
TTrackLineCounts StreamPoints(TPositionalReader& track, const TConversionSettings& settings,
                              const TOutputOptions& options, TTrackPointSink& sink,
                              const TTrackStreamOptions& stream) {
  const THeightMode mode = HeightModeOf(settings);
  if (!options.Filter) return StreamTrackPoints(track, mode, sink, stream);
  TPointFilter filter(options.MaxSpeedKmh, sink);
  TTrackLineCounts counts = StreamTrackPoints(track, mode, filter, stream);
  // The stream counts the points it hands to the filter, so those dropped are taken off
  // afterwards: 1000 points with 30 filtered leave 970.
  counts.Filtered = filter.Filtered();
  counts.Points -= counts.Filtered;
  return counts;
}

// Holds references apart from the clock, so the track, settings and options must outlive it.
struct TDocumentJob {
  TPositionalReader& Track;
  const TConversionSettings& Settings;
  const TOutputOptions& Options;
  std::optional<TTrackClock> Clock;
  const TTrackStreamOptions& Stream;
};

TTrackLineCounts StreamSegments(TDocumentJob& job, TTrackSegmentSink& sink) {
  // The clock is moved out of the job, so a job serves for one run only.
  TTrackSegmenter segmenter(
      {std::move(job.Clock), job.Options.SplitGapSeconds, job.Options.ColorBySpeed}, sink);
  const TTrackLineCounts counts =
      StreamPoints(job.Track, job.Settings, job.Options, segmenter, job.Stream);
  // Must run before the caller finishes its writer, because the segmenter can still pass on what
  // it holds.
  segmenter.Finish();
  return counts;
}

// The KML document of the window, when no option changes its shape.
bool IsPlainKml(const TOutputOptions& options) {
  // The filter is not asked about: it removes points but leaves the document's shape alone.
  return !options.Time && !options.SplitGapSeconds && !options.ColorBySpeed;
}

TTrackLineCounts WriteDocument(TDocumentJob& job, TDocumentOutput& out) {
  const TOutputOptions& options = job.Options;
  // Any format but GPX gets KML here, KMZ included; only the output it goes to differs.
  if (options.Format == TOutputFormat::kGpx) {
    TGpxWriter gpx(job.Settings, options.Time, out);
    const TTrackLineCounts counts = StreamSegments(job, gpx);
    gpx.Finish();
    return counts;
  }
  if (IsPlainKml(options)) {
    TKmlDocumentWriter kml(job.Settings, out);
    const TTrackLineCounts counts =
        StreamPoints(job.Track, job.Settings, options, kml, job.Stream);
    kml.Finish();
    return counts;
  }
  TKmlSegmentWriter kml(
      job.Settings, {options.Time, options.SplitGapSeconds.has_value(), options.ColorBySpeed},
      out);
  const TTrackLineCounts counts = StreamSegments(job, kml);
  kml.Finish();
  return counts;
}

}  // namespace

TTrackLineCounts ConvertTrackFileWith(const TConversionSettings& settings,
                                      const TOutputOptions& options,
                                      const TTrackStreamOptions& stream) {
  // With default options the plain conversion does everything, and the checks below are not
  // needed.
  if (options.IsDefault()) return ConvertTrackFile(settings, stream);
  CheckOptionValues(options);
  TPositionalFile track(settings.InputFile);
  // ClockOf can throw for a missing date, and it runs before an output object is made, so that
  // error leaves the output path alone.
  TDocumentJob job{track, settings, options, ClockOf(settings.InputFile, options), stream};
  if (options.Format == TOutputFormat::kKmz) {
    TKmzFile kmz(settings.OutputFile);
    const TTrackLineCounts counts = WriteDocument(job, kmz);
    kmz.Commit();
    return counts;
  }
  TDocumentFile file(settings.OutputFile);
  const TTrackLineCounts counts = WriteDocument(job, file);
  file.Commit();
  return counts;
}

}  // namespace routemill
