#pragma once
// A small generated track for the benchmarks that time whole programs.
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace routemill::bench {

// Records like those a GoPal device writes: tick, time, longitude, latitude, height, speed, fix,
// hdop, satellites; no line repeats the one before. The times of day start at first_time (hhmmss)
// and the longitudes at 3.198270 plus longitude_offset.
inline void WritePlainTrack(const std::filesystem::path& path, int lines, int first_time,
                            double longitude_offset) {
  std::ofstream out(path, std::ios::binary);
  char line[160];
  for (int i = 0; i < lines; ++i) {
    std::snprintf(line, sizeof line, "%d, %06d, %.6f, %.6f, %.2f, %.5f, 2, 1.100000, 8\r\n",
                  15396222 + 1000 * i, first_time + i % 60, 3.198270 + longitude_offset + i * 1e-6,
                  43.330235 + i * 1e-6, 236.6 + (i % 50), 0.0926 + (i % 30));
    out << line;
  }
}

}  // namespace routemill::bench
