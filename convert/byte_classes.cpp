#include "convert/byte_classes.h"

namespace routemill {

TByteClasses ClassifyBytesOneByOne(const char* bytes) {
  TByteClasses classes;
  for (std::size_t i = 0; i < kClassifiedBytes; ++i) {
    std::uint64_t& digits = i < 64 ? classes.Digits.Low : classes.Digits.High;
    std::uint64_t& separators = i < 64 ? classes.Separators.Low : classes.Separators.High;
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    if (bytes[i] >= '0' && bytes[i] <= '9') digits |= bit;
    if (bytes[i] == ',' && bytes[i + 1] == ' ') separators |= bit;
  }
  return classes;
}

}  // namespace routemill
