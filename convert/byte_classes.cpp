/*
 * Builds the masks by plain comparison, one byte after another, without special processor
 * instructions.
 */
#include "convert/byte_classes.h"

namespace routemill {

TByteClasses ClassifyBytesOneByOne(const char* bytes) {
  TByteClasses classes;
  for (std::size_t i = 0; i < kClassifiedBytes; ++i) {
    // Byte 63 sets the top bit of Low, byte 64 the lowest of High.
    const auto set = [&](TByteMask& mask) {
      (i < 64 ? mask.Low : mask.High) |= std::uint64_t{1} << (i % 64);
    };
    if (bytes[i] >= '0' && bytes[i] <= '9') set(classes.Digits);
    if (bytes[i] == ',' && bytes[i + 1] == ' ') set(classes.Separators);
  }
  return classes;
}

}  // namespace routemill
