// The fields of the record pattern hold only digits, "-" and ".", so no ", " occurs inside one:
// the separators of a match are the first eight ", " of the line (a backtracking engine can find
// no others: each of its separators must be the first comma after the one before), and the line
// matches exactly when the text between them fits each field's own pattern in full. Field 9 only
// needs a digit to start and takes a second one when it follows. A line break or a byte 0 is no
// digit, "-", "." or separator, so a field that reaches past the line's end never fits: the
// bytes after a line change nothing.
#include "convert/track_record_matcher.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "convert/byte_classes.h"

namespace routemill {
namespace {

static_assert(kTrackRecordPattern.size() == 205);
// The longest text a match takes: fields of the most digits with their separators.
constexpr std::size_t kLongestRecordText = (8 + 2) * 2 + (1 + 3 + 1 + 8 + 2) * 2 +
                                           (1 + 4 + 1 + 4 + 2) + (4 + 1 + 6 + 2) + (2 + 2) +
                                           (2 + 1 + 8 + 2) + 2;
static_assert(kLongestRecordText < kClassifiedBytes);
static_assert(kRecordReadBytes == kClassifiedBytes + 1);
static_assert(kRecordReadBytes <= kRecordDecidingBytes);

// "-?[0-9]{1,int}(\.[0-9]{1,frac})?", the sign and the fraction as the field allows them.
struct TFieldShape {
  bool Signed;
  std::size_t IntDigits;
  std::size_t FracDigits;  // 0: no fraction
  bool FracRequired;
};

constexpr TFieldShape kCounter{false, 8, 0, false};         // fields 1 and 2 (the time)
constexpr TFieldShape kCoordinate{true, 3, 8, true};        // longitude and latitude
constexpr TFieldShape kAltitude{true, 4, 4, false};         // field 5
constexpr TFieldShape kSpeed{false, 4, 6, false};           // field 6
constexpr TFieldShape kTwoDigits{false, 2, 0, false};       // field 7
constexpr TFieldShape kTwoDigitDecimal{false, 2, 8, true};  // field 8

// Whether the text [start, end) fits the shape in full.
template <TFieldShape kShape>
[[gnu::always_inline]] inline bool Fits(const char* bytes, const TByteMask& digits,
                                        std::size_t start, std::size_t end) {
  if (kShape.Signed && start < end && bytes[start] == '-') ++start;
  if (start >= end || end - start > 16) return false;  // no field is that long
  const std::size_t length = end - start;
  const std::uint64_t non_digits = ~digits.From(start) & ((std::uint64_t{1} << length) - 1);
  if (non_digits == 0) return !kShape.FracRequired && length <= kShape.IntDigits;
  if (kShape.FracDigits == 0 || (non_digits & (non_digits - 1)) != 0) return false;
  const auto dot = static_cast<std::size_t>(std::countr_zero(non_digits));
  const std::size_t fraction = length - dot - 1;
  return bytes[start + dot] == '.' && dot >= 1 && dot <= kShape.IntDigits && fraction >= 1 &&
         fraction <= kShape.FracDigits;
}

// The positions of the first eight separators; false when there are fewer.
bool FindSeparators(const TByteMask& mask, std::size_t (&separators)[8]) {
  std::uint64_t low = mask.Low;
  std::uint64_t high = mask.High;
  for (std::size_t& separator : separators) {
    if (low != 0) {
      separator = static_cast<std::size_t>(std::countr_zero(low));
      low &= low - 1;
    } else if (high != 0) {
      separator = 64 + static_cast<std::size_t>(std::countr_zero(high));
      high &= high - 1;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

bool MatchTrackRecordAt(const char* line, TTrackRecordGroups& groups) {
  groups = {};
  const TByteClasses classes = ClassifyBytes(line);
  std::size_t ends[8];
  if (!FindSeparators(classes.Separators, ends)) return false;
  const auto start = [&](std::size_t field) { return field == 0 ? 0 : ends[field - 1] + 2; };
  const TByteMask& digits = classes.Digits;
  if (!Fits<kCounter>(line, digits, start(0), ends[0]) ||
      !Fits<kCounter>(line, digits, start(1), ends[1]) ||
      !Fits<kCoordinate>(line, digits, start(2), ends[2]) ||
      !Fits<kCoordinate>(line, digits, start(3), ends[3]) ||
      !Fits<kAltitude>(line, digits, start(4), ends[4]) ||
      !Fits<kSpeed>(line, digits, start(5), ends[5]) ||
      !Fits<kTwoDigits>(line, digits, start(6), ends[6]) ||
      !Fits<kTwoDigitDecimal>(line, digits, start(7), ends[7])) {
    return false;
  }
  const std::size_t satellites = start(8);
  if (!digits.Has(satellites)) return false;

  const auto field = [&](std::size_t index) {
    return std::string_view(line + start(index), ends[index] - start(index));
  };
  groups = {field(2), field(3),
            field(4), field(5),
            field(1), std::string_view(line + satellites, digits.Has(satellites + 1) ? 2 : 1)};
  return true;
}

bool MatchTrackRecord(std::string_view line, TTrackRecordGroups& groups) {
  // The line's deciding bytes, and bytes 0 after them.
  char text[kRecordDecidingBytes + kRecordReadBytes] = {};
  const std::size_t kept = std::min(line.size(), kRecordDecidingBytes);
  if (kept != 0) std::memcpy(text, line.data(), kept);
  if (!MatchTrackRecordAt(text, groups)) return false;
  const auto in_line = [&](std::string_view group) {
    return line.substr(static_cast<std::size_t>(group.data() - text), group.size());
  };
  groups = {in_line(groups.Longitude), in_line(groups.Latitude), in_line(groups.Altitude),
            in_line(groups.Speed),     in_line(groups.Time),     in_line(groups.Satellites)};
  return true;
}

}  // namespace routemill
