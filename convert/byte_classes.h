#pragma once
// Which bytes at the start of a line are digits, and where a comma and a space follow each
// other, as bit masks (bit i for byte i). The record's fields are checked from these masks: the
// checks of the fields do not wait for each other, as a byte-by-byte pass would.
#include <cstddef>
#include <cstdint>

namespace routemill {

// The bytes classified. Reading them takes one byte more (the space of a separator).
inline constexpr std::size_t kClassifiedBytes = 96;

// Bits 0-63 in Low, 64-95 in High.
struct TByteMask {
  std::uint64_t Low = 0;
  std::uint64_t High = 0;

  // The 64 bits from position on.
  std::uint64_t From(std::size_t position) const {
    if (position == 0) return Low;
    if (position < 64) return (Low >> position) | (High << (64 - position));
    return High >> (position - 64);
  }
  bool Has(std::size_t position) const { return (From(position) & 1) != 0; }
  bool operator==(const TByteMask&) const = default;
};

struct TByteClasses {
  TByteMask Digits;
  TByteMask Separators;  // ", "
  bool operator==(const TByteClasses&) const = default;
};

// The classes of the kClassifiedBytes bytes at bytes, sixteen at a time where the processor can.
TByteClasses ClassifyBytes(const char* bytes);

// The same, one byte at a time.
TByteClasses ClassifyBytesOneByOne(const char* bytes);

}  // namespace routemill
