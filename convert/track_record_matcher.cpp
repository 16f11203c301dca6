// Every digit run of the pattern is followed by a literal that is no digit ("," or "."), except
// the last one. Giving back digits on backtracking therefore never helps: a run matches exactly
// when the whole run of digits at that place has an allowed length. Likewise an optional sign or
// decimal part that is present must match, since the pattern cannot go on with a "-" or ".".
// So one forward pass decides the match; field 9 takes one or two digits and ends it.
#include "convert/track_record_matcher.h"

#include <cstddef>

namespace routemill {
namespace {

static_assert(kTrackRecordPattern.size() == 205);

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  std::size_t position() const { return position_; }
  std::string_view since(std::size_t start) const { return text_.substr(start, position_ - start); }

  bool Skip(char c) {
    if (position_ >= text_.size() || text_[position_] != c) return false;
    ++position_;
    return true;
  }

  // The whole run of digits here, which must be between 1 and max_count long.
  bool Digits(std::size_t max_count) {
    const std::size_t start = position_;
    while (position_ < text_.size() && IsDigit(text_[position_])) ++position_;
    const std::size_t count = position_ - start;
    return count >= 1 && count <= max_count;
  }

  // "-?[0-9]{1,int}\.[0-9]{1,frac}"
  bool Decimal(bool signed_value, std::size_t int_digits, std::size_t frac_digits) {
    if (signed_value) Skip('-');
    return Digits(int_digits) && Skip('.') && Digits(frac_digits);
  }

  // "-?[0-9]{1,int}(\.[0-9]{1,frac})?"
  bool NumberWithOptionalFraction(bool signed_value, std::size_t int_digits,
                                  std::size_t frac_digits) {
    if (signed_value) Skip('-');
    if (!Digits(int_digits)) return false;
    return !Skip('.') || Digits(frac_digits);
  }

  bool Separator() { return Skip(',') && Skip(' '); }

  bool LeadingDigits(std::size_t max_count) {
    const std::size_t start = position_;
    while (position_ < text_.size() && position_ - start < max_count && IsDigit(text_[position_]))
      ++position_;
    return position_ > start;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace

bool MatchTrackRecord(std::string_view line, TTrackRecordGroups& groups) {
  groups = {};
  Cursor cursor(line);
  if (!cursor.Digits(8) || !cursor.Separator()) return false;  // field 1
  if (!cursor.Digits(8) || !cursor.Separator()) return false;  // field 2

  std::size_t start = cursor.position();
  if (!cursor.Decimal(true, 2, 8)) return false;
  const std::string_view longitude = cursor.since(start);
  if (!cursor.Separator()) return false;

  start = cursor.position();
  if (!cursor.Decimal(true, 3, 8)) return false;
  const std::string_view latitude = cursor.since(start);
  if (!cursor.Separator()) return false;

  start = cursor.position();
  if (!cursor.NumberWithOptionalFraction(true, 4, 4)) return false;
  const std::string_view altitude = cursor.since(start);
  if (!cursor.Separator()) return false;

  start = cursor.position();
  if (!cursor.NumberWithOptionalFraction(false, 4, 6)) return false;
  const std::string_view speed = cursor.since(start);
  if (!cursor.Separator()) return false;

  if (!cursor.Digits(2) || !cursor.Separator()) return false;             // field 7
  if (!cursor.Decimal(false, 2, 8) || !cursor.Separator()) return false;  // field 8
  if (!cursor.LeadingDigits(2)) return false;                             // field 9

  groups = {longitude, latitude, altitude, speed};
  return true;
}

}  // namespace routemill
