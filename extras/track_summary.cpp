/*
 * Adds up a track's distance, times, speeds and heights while its points pass through to the
 * document, and writes the result as a line of text or a CSV row. The two taps each feed a counter
 * and hand the points on unchanged, one for plain points and one for segments. The counter
 * compares each point with the one before, so points must come in track order and once each.
 */
#include "extras/track_summary.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "extras/number_text.h"
#include "extras/point_filter.h"
#include "extras/track_date.h"
#include "platform/codepage.h"

namespace routemill {
namespace {

// A missing value changes nothing, and the first one present is taken as it is.
void KeepLowest(std::optional<double>& lowest, std::optional<double> value) {
  if (value && (!lowest || *value < *lowest)) lowest = value;
}
void KeepHighest(std::optional<double>& highest, std::optional<double> value) {
  if (value && (!highest || *value > *highest)) highest = value;
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Gives the fewest digits that read back as the same number, or an empty cell for a missing value.
std::string Shortest(std::optional<double> value) {
  if (!value) return {};
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, *value).ptr);
}

// Hours run on past a day: 90061 seconds give 25:01:01.
std::string ClockText(std::int64_t seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

// Quotes only cells that need it, and doubles the quotes inside: 5" map becomes "5"" map".
std::string CsvCell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

// Divides by the moving time, not the duration: 30 km in 1800 moving seconds give 60 km/h. Without
// moving time there is no average, which also avoids a division by zero.
std::optional<double> TTrackFigures::AverageKmh() const {
  if (MovingS <= 0) return std::nullopt;
  return DistanceKm / (static_cast<double>(MovingS) / 3600);
}

// The average is not merged but follows from the summed distance and moving time, so longer tracks
// weigh more.
void TTrackFigures::Add(const TTrackFigures& other) {
  Points += other.Points;
  DistanceKm += other.DistanceKm;
  DurationS += other.DurationS;
  MovingS += other.MovingS;
  KeepHighest(MaxKmh, other.MaxKmh);
  KeepLowest(MinHeight, other.MinHeight);
  KeepHighest(MaxHeight, other.MaxHeight);
}

void TTrackFigureTap::AddPoints(std::span<const TTrackPoint> points) {
  for (const TTrackPoint& point : points) counter_.Take(point);
  next_.AddPoints(points);
}

void TSegmentFigureTap::BeginSegment(int speed_class) {
  segment_start_ = true;
  next_.BeginSegment(speed_class);
}

void TSegmentFigureTap::AddPoint(const TTrackPoint& point, std::int64_t seconds) {
  // A segment begun by a change of speed class repeats the last point of the one before. Only a
  // segment's first point is compared, so equal records inside a segment still count.
  const bool again = segment_start_ && last_seconds_ == seconds &&
                     last_longitude_ == point.Longitude && last_latitude_ == point.Latitude &&
                     last_time_ == point.Time;
  segment_start_ = false;
  if (!again) {
    counter_.Take(point);
    last_seconds_ = seconds;
    last_longitude_ = point.Longitude;
    last_latitude_ = point.Latitude;
    last_time_ = point.Time;
  }
  next_.AddPoint(point, seconds);
}

void TTrackFigureCounter::Take(const TTrackPoint& point) {
  ++figures_.Points;
  const std::optional<double> latitude = NumberOfText(point.Latitude);
  const std::optional<double> longitude = NumberOfText(point.Longitude);
  // A point without a readable position leaves the last one in place, and the next distance is
  // measured from there.
  if (latitude && longitude) {
    if (latitude_)
      figures_.DistanceKm += GreatCircleKm(*latitude_, *longitude_, *latitude, *longitude);
    latitude_ = latitude;
    longitude_ = longitude;
  }
  const std::optional<double> speed = NumberOfText(point.Speed);
  KeepHighest(figures_.MaxKmh, speed);
  KeepLowest(figures_.MinHeight, NumberOfText(point.Altitude));
  KeepHighest(figures_.MaxHeight, NumberOfText(point.Altitude));
  const std::optional<int> seconds = SecondsOfDay(point.Time);
  // The last readable time stays, so the next step spans the record without one.
  if (!seconds) return;
  if (seconds_of_day_) {
    int step = *seconds - *seconds_of_day_;
    // From 235950 to 000010 the difference is -86380, which becomes 20 seconds.
    if (step < 0 && !IsStepBack(step)) step += kSecondsPerDay;  // the next day
    // A small step back is subtracted, so the forward step after it doesn't count twice: times of
    // 100, 40 and 110 seconds add -60 and 70, which is 10.
    figures_.DurationS += step;
    // The whole step is judged by the speed of the point that ends it.
    if (step > 0 && speed && *speed >= kMovingKmh) figures_.MovingS += step;
  }
  seconds_of_day_ = seconds;
}

std::string FiguresDescription(const TTrackFigures& f) {
  const std::string dot = Utf8ToAnsi(" \xC2\xB7 ");
  std::string text = "Distance " + Fixed(f.DistanceKm, 1) + " km" + dot + "Duration " +
                     ClockText(f.DurationS) + dot + "Moving " + ClockText(f.MovingS);
  if (const auto average = f.AverageKmh()) text += dot + "Average " + Fixed(*average, 1) + " km/h";
  if (f.MaxKmh) text += dot + "Top " + Fixed(*f.MaxKmh, 1) + " km/h";
  // Take and Add update both heights together, so one is present whenever the other is.
  if (f.MinHeight) {
    text += dot + "Height " + Fixed(*f.MinHeight, 0) + " to " + Fixed(*f.MaxHeight, 0) + " m";
  }
  return text + dot + std::to_string(f.Points) + " points";
}

std::string FiguresCsvRow(const std::string& name, const TTrackFigures& f) {
  const std::optional<double> average = f.AverageKmh();
  // Missing figures leave their cells empty, which keeps the later columns in place.
  return CsvCell(name) + ',' + std::to_string(f.Points) + ',' + Fixed(f.DistanceKm, 3) + ',' +
         std::to_string(f.DurationS) + ',' + std::to_string(f.MovingS) + ',' +
         (average ? Fixed(*average, 2) : "") + ',' + Shortest(f.MaxKmh) + ',' +
         Shortest(f.MinHeight) + ',' + Shortest(f.MaxHeight);
}

}  // namespace routemill
