// Every digit run of the pattern is followed by a literal that is no digit ("," or "."), except
// the last one. Giving back digits on backtracking therefore never helps: a run matches exactly
// when the whole run of digits at that place has an allowed length. Likewise an optional sign or
// decimal part that is present must match, since the pattern cannot go on with a "-" or ".".
// So one forward pass decides the match; field 9 takes one or two digits and ends it.
//
// The pass stops at the first byte the pattern cannot take, so a line break, a byte 0 or the end
// of the line stop it alike. It runs over text followed by such a byte and some readable bytes,
// and never needs to ask where the text ends.
#include "convert/track_record_matcher.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace routemill {
namespace {

static_assert(kTrackRecordPattern.size() == 205);
// The longest text a match takes: fields of the most digits with their separators.
constexpr std::size_t kLongestRecordText = (8 + 2) * 2 + (1 + 3 + 1 + 8 + 2) * 2 +
                                           (1 + 4 + 1 + 4 + 2) + (4 + 1 + 6 + 2) + (2 + 2) +
                                           (2 + 1 + 8 + 2) + 2;
static_assert(kLongestRecordText < kRecordDecidingBytes);

class Cursor {
 public:
  explicit Cursor(const char* at) : at_(at) {}
  const char* at() const { return at_; }

  // Runs match here; when it succeeds, the text it took goes to taken.
  template <typename Match>
  bool Taken(std::string_view& taken, Match match) {
    const char* const start = at_;
    if (!match()) return false;
    taken = {start, static_cast<std::size_t>(at_ - start)};
    return true;
  }

  // Taken, and a separator must follow.
  template <typename Match>
  bool Field(std::string_view& taken, Match match) {
    return Taken(taken, match) && Separator();
  }

  bool Skip(char c) {
    if (*at_ != c) return false;
    ++at_;
    return true;
  }

  // "-?[0-9]{1,int}\.[0-9]{1,frac}"
  bool Decimal(bool signed_value, std::ptrdiff_t int_digits, std::ptrdiff_t frac_digits) {
    if (signed_value) Skip('-');
    return Digits(int_digits) && Skip('.') && Digits(frac_digits);
  }

  // "-?[0-9]{1,int}(\.[0-9]{1,frac})?"
  bool NumberWithOptionalFraction(bool signed_value, std::ptrdiff_t int_digits,
                                  std::ptrdiff_t frac_digits) {
    if (signed_value) Skip('-');
    if (!Digits(int_digits)) return false;
    return !Skip('.') || Digits(frac_digits);
  }

  // ", "
  bool Separator() {
    constexpr std::uint16_t kSeparator =
        std::endian::native == std::endian::little ? (' ' << 8 | ',') : (',' << 8 | ' ');
    std::uint16_t pair;
    std::memcpy(&pair, at_, sizeof pair);
    if (pair != kSeparator) return false;
    at_ += 2;
    return true;
  }

  // One or two digits, and nothing said about what follows.
  bool LeadingDigits() {
    if (!IsDigit(*at_)) return false;
    ++at_;
    if (IsDigit(*at_)) ++at_;
    return true;
  }

  // The whole run of digits here, which must be between 1 and most (at most 8) long, tested eight
  // bytes at a time (nine readable). After the XOR a digit byte holds 0..9; adding 0x76 to its low seven bits sets the high bit exactly for
  // 10 and above, and the XOR value's own high bit marks the rest. The lowest marked byte ends the
  // run.
  bool Digits(std::ptrdiff_t most) {
    constexpr std::uint64_t kZeros = 0x3030303030303030u;
    constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Fu;
    constexpr std::uint64_t kTenUp = 0x7676767676767676u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    if constexpr (std::endian::native != std::endian::little) {
      // The scan stops after most + 1 digits: a run that long fails whatever follows.
      const char* const start = at_;
      while (at_ - start <= most && IsDigit(*at_)) ++at_;
      return at_ != start && at_ - start <= most;
    }
    std::uint64_t word;
    std::memcpy(&word, at_, sizeof word);
    const std::uint64_t values = word ^ kZeros;
    const std::uint64_t non_digits = (((values & kLowBits) + kTenUp) | values) & kHighBits;
    const std::ptrdiff_t run = non_digits == 0 ? 8 : std::countr_zero(non_digits) / 8;
    if (run == 0 || run > most || (run == 8 && IsDigit(at_[8]))) return false;
    at_ += run;
    return true;
  }

 private:
  static bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

  const char* at_;
};

}  // namespace

bool MatchTrackRecordBeforeBreak(const char* line, TTrackRecordGroups& groups) {
  groups = {};
  Cursor cursor(line);
  if (!cursor.Digits(8) || !cursor.Separator()) return false;  // field 1

  std::string_view time, longitude, latitude, altitude, speed, satellites;
  if (!cursor.Field(time, [&] { return cursor.Digits(8); })) return false;
  if (!cursor.Field(longitude, [&] { return cursor.Decimal(true, 3, 8); })) return false;
  if (!cursor.Field(latitude, [&] { return cursor.Decimal(true, 3, 8); })) return false;
  if (!cursor.Field(altitude, [&] { return cursor.NumberWithOptionalFraction(true, 4, 4); }))
    return false;
  if (!cursor.Field(speed, [&] { return cursor.NumberWithOptionalFraction(false, 4, 6); }))
    return false;

  if (!cursor.Digits(2) || !cursor.Separator()) return false;             // field 7
  if (!cursor.Decimal(false, 2, 8) || !cursor.Separator()) return false;  // field 8
  if (!cursor.Taken(satellites, [&] { return cursor.LeadingDigits(); })) return false;  // field 9

  groups = {longitude, latitude, altitude, speed, time, satellites};
  return true;
}

bool MatchTrackRecord(std::string_view line, TTrackRecordGroups& groups) {
  // The deciding bytes of the line, a byte the pattern cannot take, and readable bytes after it.
  char text[kRecordDecidingBytes + kBytesReadAfterBreak + 1] = {};
  const std::size_t kept = std::min(line.size(), kRecordDecidingBytes);
  if (kept != 0) std::memcpy(text, line.data(), kept);
  if (!MatchTrackRecordBeforeBreak(text, groups)) return false;
  const auto in_line = [&](std::string_view group) {
    return line.substr(static_cast<std::size_t>(group.data() - text), group.size());
  };
  groups = {in_line(groups.Longitude), in_line(groups.Latitude), in_line(groups.Altitude),
            in_line(groups.Speed),     in_line(groups.Time),     in_line(groups.Satellites)};
  return true;
}

}  // namespace routemill
