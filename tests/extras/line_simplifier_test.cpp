#include "extras/line_simplifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "extras/output_options.h"
#include "support/read_back.h"
#include "support/temp_dir.h"

namespace routemill {
namespace {

constexpr double kMetresPerDegree = 6371008.8 * std::numbers::pi / 180;

struct Fix {
  double longitude, latitude;
};

// A two-hour drive at one record a second: straight roads, bends of every radius, turns at
// crossings, stops at lights and a traffic jam, with a metre or two of noise as a receiver has.
std::vector<Fix> GeneratedDrive(int seconds) {
  std::vector<Fix> fixes;
  double east = 0, north = 0, heading = 0.3;
  unsigned noise_state = 12345;
  const auto noise = [&] {
    noise_state = noise_state * 1103515245u + 12345u;
    return ((noise_state >> 16) % 2001) / 1000.0 - 1.0;  // -1 .. 1 m
  };
  for (int t = 0; t < seconds; ++t) {
    const int phase = t % 900;
    double speed = phase < 600 ? 25.0 : phase < 800 ? 12.0 : phase < 860 ? 0.0 : 8.0;  // m/s
    if (t > 3000 && t < 3600) speed = (t / 20) % 2 ? 2.0 : 0.0;                        // a jam
    if (phase < 300)
      heading += 0.0;  // straight
    else if (phase < 600)
      heading += 0.004 * std::sin(t / 90.0);  // wide bends
    else if (phase < 800)
      heading += 0.03 * std::sin(t / 25.0);             // tight bends
    if (phase == 880) heading += std::numbers::pi / 2;  // a turn
    east += speed * std::sin(heading);
    north += speed * std::cos(heading);
    const double latitude = 50.0 + (north + noise()) / kMetresPerDegree;
    const double longitude =
        8.0 + (east + noise()) / (kMetresPerDegree * std::cos(latitude * std::numbers::pi / 180));
    fixes.push_back({longitude, latitude});
  }
  return fixes;
}

std::string Text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

struct Kept {
  int segment;
  int index;  // of the fix
  std::int64_t seconds;
};

class Recorder final : public TTrackSegmentSink {
 public:
  void BeginSegment(int) override { ++segment_; }
  void AddPoint(const TTrackPoint& point, std::int64_t seconds) override {
    kept.push_back({segment_, std::stoi(std::string(point.Time)), seconds});
  }
  void EndSegment() override {}
  std::vector<Kept> kept;

 private:
  int segment_ = -1;
};

// Simplifies the fixes (with the texts written to six decimals, as GoPal does) in segments that
// begin at the given indexes; each point's time is its index.
std::vector<Kept> Simplified(const std::vector<Fix>& fixes, const std::vector<int>& starts,
                             double metres, std::vector<Fix>& written) {
  Recorder recorder;
  TLineSimplifier simplifier(metres, recorder);
  written.clear();
  std::size_t next_start = 0;
  for (int i = 0; i < static_cast<int>(fixes.size()); ++i) {
    if (next_start < starts.size() && starts[next_start] == i) {
      if (i > 0) simplifier.EndSegment();
      simplifier.BeginSegment(kNoSpeedClass);
      ++next_start;
    }
    const std::string longitude = Text(fixes[i].longitude), latitude = Text(fixes[i].latitude);
    const std::string time = std::to_string(i);
    written.push_back({std::stod(longitude), std::stod(latitude)});
    simplifier.AddPoint({longitude, latitude, "100", time, "100", "50", "8"}, i);
  }
  simplifier.EndSegment();
  EXPECT_EQ(simplifier.LeftOut(), fixes.size() - recorder.kept.size());
  return recorder.kept;
}

// The distance of p from the piece a-b, in metres on the plane around a.
double Distance(const Fix& p, const Fix& a, const Fix& b) {
  const double scale = kMetresPerDegree * std::cos(a.latitude * std::numbers::pi / 180);
  const double px = (p.longitude - a.longitude) * scale,
               py = (p.latitude - a.latitude) * kMetresPerDegree;
  const double bx = (b.longitude - a.longitude) * scale,
               by = (b.latitude - a.latitude) * kMetresPerDegree;
  const double length2 = bx * bx + by * by;
  const double t = length2 > 0 ? std::fmax(0, std::fmin(1, (px * bx + py * by) / length2)) : 0;
  return std::hypot(px - t * bx, py - t * by);
}

// Every point left out lies within the tolerance of the piece between the kept points around it;
// the first and the last point of each segment are kept, each with its own time.
TEST(LineSimplifier, EveryPointLeftOutLiesNearTheLineKept) {
  const std::vector<Fix> drive = GeneratedDrive(2 * 60 * 60);
  const std::vector<int> starts = {0, 2500, 2501, 5000};  // one segment of a single point
  for (const double metres : {2.0, 10.0, 50.0}) {
    std::vector<Fix> written;
    const std::vector<Kept> kept = Simplified(drive, starts, metres, written);
    ASSERT_FALSE(kept.empty());
    for (std::size_t s = 0; s < starts.size(); ++s) {
      const int first = starts[s];
      const int last =
          s + 1 < starts.size() ? starts[s + 1] - 1 : static_cast<int>(drive.size()) - 1;
      bool has_first = false, has_last = false;
      for (const Kept& k : kept) {
        has_first |= k.segment == static_cast<int>(s) && k.index == first;
        has_last |= k.segment == static_cast<int>(s) && k.index == last;
      }
      EXPECT_TRUE(has_first && has_last) << "segment " << s << " at " << metres << " m";
    }
    double farthest = 0;
    for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
      EXPECT_EQ(kept[k].seconds, kept[k].index);
      EXPECT_LT(kept[k].index, kept[k + 1].index);
      if (kept[k].segment != kept[k + 1].segment) continue;
      for (int i = kept[k].index + 1; i < kept[k + 1].index; ++i) {
        const double distance =
            Distance(written[i], written[kept[k].index], written[kept[k + 1].index]);
        farthest = std::fmax(farthest, distance);
        ASSERT_LE(distance, metres) << "point " << i << " at " << metres << " m";
      }
    }
    EXPECT_GT(farthest, metres / 2) << "nothing left out near the bound";
    if (metres == 10.0) {
      EXPECT_LE(kept.size(), drive.size() / 10) << kept.size() << " of " << drive.size();
    }
  }
}

// However straight the line, no more than a bounded run of points waits to be left out.
TEST(LineSimplifier, AStraightLineKeepsAPointAfterEveryBoundedRun) {
  std::vector<Fix> line;
  for (int i = 0; i < 3000; ++i) line.push_back({8.0 + i * 1e-5, 50.0});
  std::vector<Fix> written;
  const std::vector<Kept> kept = Simplified(line, {0}, 10, written);
  ASSERT_GE(kept.size(), 2u);
  EXPECT_EQ(kept.front().index, 0);
  EXPECT_EQ(kept.back().index, 2999);
  for (std::size_t k = 0; k + 1 < kept.size(); ++k)
    EXPECT_LE(kept[k + 1].index - kept[k].index, static_cast<int>(TLineSimplifier::kMostPending));
  EXPECT_LE(kept.size(), 3000 / TLineSimplifier::kMostPending + 2);
}

// The drive as a track file: the kept points keep their own times in every format, the ends
// included, and the counts tell the points left out.
TEST(ConvertTrackFileWith, SimplifyKeepsTheEndsWithTheirTimes) {
  if (!testing::HasProgram("ogrinfo")) GTEST_SKIP() << "no ogrinfo";
  testing::TempDir folder;
  const std::vector<Fix> drive = GeneratedDrive(3600);
  std::string track;
  for (std::size_t i = 0; i < drive.size(); ++i) {
    char time[64];
    std::snprintf(time, sizeof time, "%02zu%02zu%02zu", 10 + i / 3600, i / 60 % 60, i % 60);
    track += "1, " + std::string(time) + ", " + Text(drive[i].longitude) + ", " +
             Text(drive[i].latitude) + ", 100, 50, 2, 1.1, 8\r\n";
  }
  TConversionSettings settings;
  settings.InputFile = folder.Path("track20091106_120000.trk");
  testing::WriteFile(settings.InputFile, track);
  for (const char* format : {"kml", "geojson"}) {
    settings.OutputFile = folder.Path(std::string("out.") + format);
    TOutputOptions options;
    options.Format = OutputFormatNamed(format);
    options.Time = true;
    options.SimplifyMetres = 10;
    const TTrackLineCounts counts = ConvertTrackFileWith(settings, options);
    EXPECT_EQ(counts.Points + counts.Simplified, drive.size());
    EXPECT_LE(counts.Points, drive.size() / 10);
    const auto features = testing::ReadWithGdal(settings.OutputFile);
    ASSERT_EQ(features.size(), 1u) << format;
    const auto positions = testing::WktPositions(features[0].geometry);
    ASSERT_EQ(positions.size(), counts.Points) << format;
    for (const auto& [position, fix] :
         {std::pair(positions.front(), drive.front()), std::pair(positions.back(), drive.back())}) {
      double longitude = 0, latitude = 0;
      ASSERT_EQ(std::sscanf(position.c_str(), "%lf %lf", &longitude, &latitude), 2);
      EXPECT_EQ(Text(longitude), Text(fix.longitude)) << format;
      EXPECT_EQ(Text(latitude), Text(fix.latitude)) << format;
    }
    if (std::string(format) == "kml") {
      EXPECT_EQ(features[0].fields.at("begin"), "2009/11/06 10:00:00+00");
      EXPECT_EQ(features[0].fields.at("end"), "2009/11/06 10:59:59+00");
    }
  }
  TOutputOptions negative;
  negative.SimplifyMetres = -1;
  EXPECT_THROW(ConvertTrackFileWith(settings, negative), EConversionOptionError);
}

}  // namespace
}  // namespace routemill
