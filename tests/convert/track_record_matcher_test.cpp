// The hand-written matcher must give the answer of a backtracking engine (PCRE2) for the record
// pattern: the same match or no match, and the same texts in groups 2, 3, 4, 5, 7 and 11. A line
// longer than the bytes that decide a match matches as its start does. Every line that
// the pattern matched while the longitude took at most two digits before its dot still matches
// with the same groups.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "convert/track_record_matcher.h"

#include <gtest/gtest.h>
#include <pcre2.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace routemill {
namespace {

// The record pattern as it was before the longitude took three digits before its dot.
constexpr std::string_view kTwoDigitLongitudePattern =
    "^([0-9]{1,8})\\, ([0-9]{1,8})\\, (-?[0-9]{1,2}\\.[0-9]{1,8})\\, "
    "(-?[0-9]{1,3}\\.[0-9]{1,8})\\, (-?[0-9]{1,4}(\\.[0-9]{1,4})?)\\, "
    "([0-9]{1,4}(\\.[0-9]{1,6})?)\\, ([0-9]{1,2})\\, ([0-9]{1,2}\\.[0-9]{1,8})\\, ([0-9]{1,2})";

class Pcre2Reference {
 public:
  explicit Pcre2Reference(std::string_view pattern = kTrackRecordPattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), 0, &error,
                          &offset, nullptr);
    data_ = code_ ? pcre2_match_data_create_from_pattern(code_, nullptr) : nullptr;
  }
  ~Pcre2Reference() {
    pcre2_match_data_free(data_);
    pcre2_code_free(code_);
  }
  bool compiled() const { return code_ != nullptr; }

  bool Match(std::string_view line, TTrackRecordGroups& groups) {
    groups = {};
    const int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(line.data()), line.size(), 0, 0,
                               data_, nullptr);
    if (rc < 0) return false;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data_);
    auto group = [&](int n) {
      if (n >= rc || ovector[2 * n] == PCRE2_UNSET) return std::string_view{};
      return line.substr(ovector[2 * n], ovector[2 * n + 1] - ovector[2 * n]);
    };
    groups = {group(3), group(4), group(5), group(7), group(2), group(11)};
    return true;
  }

 private:
  pcre2_code* code_ = nullptr;
  pcre2_match_data* data_ = nullptr;
};

// One field of a record: its well-formed text and the shape that near-misses are made from.
struct FieldShape {
  bool may_be_signed;
  int int_digits;   // most digits before the dot (or of the whole field)
  int frac_digits;  // most digits after the dot; 0 when the field has no decimal part
  bool fraction_optional;
};

constexpr std::array<FieldShape, 9> kFields = {{
    {false, 8, 0, false},  // 1 tick
    {false, 8, 0, false},  // 2 time
    {true, 3, 8, false},   // 3 longitude
    {true, 3, 8, false},   // 4 latitude
    {true, 4, 4, true},    // 5 altitude
    {false, 4, 6, true},   // 6 speed
    {false, 2, 0, false},  // 7 fix
    {false, 2, 8, false},  // 8 hdop
    {false, 2, 0, false},  // 9 satellites
}};

const std::array<std::string, 9> kGoodFields = {
    "15396222", "153036", "3.198270", "43.330235", "236.6", "0.0926", "2", "1.100000", "8"};

std::string Join(const std::array<std::string, 9>& fields, const std::string& separator = ", ") {
  std::string line = fields[0];
  for (std::size_t i = 1; i < fields.size(); ++i) line += separator + fields[i];
  return line;
}

std::string DigitRun(int count, char first = '1') {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + (first - '0' + i) % 10);
  return digits;
}

// Texts for one field: digit counts at each bound, signs, dots and stray characters.
std::vector<std::string> FieldVariants(const FieldShape& shape) {
  std::vector<std::string> variants;
  const std::array<int, 5> int_counts = {0, 1, shape.int_digits, shape.int_digits + 1,
                                         shape.int_digits + 3};
  const std::array<int, 5> frac_counts = {0, 1, shape.frac_digits, shape.frac_digits + 1,
                                          shape.frac_digits + 3};
  for (const std::string sign : {"", "-", "+", "--"}) {
    for (const int int_count : int_counts) {
      const std::string whole = sign + DigitRun(int_count);
      variants.push_back(whole);
      variants.push_back(whole + ".");
      for (const int frac_count : frac_counts) {
        variants.push_back(whole + "." + DigitRun(frac_count, '5'));
        variants.push_back(whole + "." + DigitRun(frac_count, '5') + ".7");
      }
    }
  }
  for (const std::string odd : {"", " 12", "12 ", "\t12", "1a", "a1", ".5", "1,5", "1 .5", "0",
                                "0.000000", "-0.000000", "0.0000000", "1e3",
                                "\xEF\xBB\xBF"
                                "1"})
    variants.push_back(odd);
  return variants;
}

auto AllGroups(const TTrackRecordGroups& g) {
  return std::tie(g.Longitude, g.Latitude, g.Altitude, g.Speed, g.Time, g.Satellites);
}

class TrackRecordMatcherTest : public ::testing::Test {
 protected:
  void ExpectSameAsPcre2(const std::string& line) {
    TTrackRecordGroups ours, reference;
    const bool ours_matched = MatchTrackRecord(line, ours);
    const bool reference_matched = pcre2_.Match(line, reference);
    ++checked_;
    if (reference_matched) ++matched_;
    ASSERT_EQ(ours_matched, reference_matched) << "line: [" << line << "]";
    EXPECT_EQ(ours.Longitude, reference.Longitude) << "line: [" << line << "]";
    EXPECT_EQ(ours.Latitude, reference.Latitude) << "line: [" << line << "]";
    EXPECT_EQ(ours.Altitude, reference.Altitude) << "line: [" << line << "]";
    EXPECT_EQ(ours.Speed, reference.Speed) << "line: [" << line << "]";
    EXPECT_EQ(ours.Time, reference.Time) << "line: [" << line << "]";
    EXPECT_EQ(ours.Satellites, reference.Satellites) << "line: [" << line << "]";
    if (line.size() > kRecordDecidingBytes) {
      TTrackRecordGroups start;
      EXPECT_EQ(MatchTrackRecord(std::string_view(line).substr(0, kRecordDecidingBytes), start),
                ours_matched)
          << "line: [" << line << "]";
      EXPECT_EQ(AllGroups(start), AllGroups(ours)) << "line: [" << line << "]";
    }
    TTrackRecordGroups before;
    if (two_digit_longitude_.Match(line, before)) {
      EXPECT_TRUE(reference_matched) << "line: [" << line << "]";
      EXPECT_EQ(
          std::tie(before.Longitude, before.Latitude, before.Altitude, before.Speed),
          std::tie(reference.Longitude, reference.Latitude, reference.Altitude, reference.Speed))
          << "line: [" << line << "]";
    }
  }

  Pcre2Reference pcre2_;
  Pcre2Reference two_digit_longitude_{kTwoDigitLongitudePattern};
  int checked_ = 0;
  int matched_ = 0;
};

TEST_F(TrackRecordMatcherTest, PatternIsTheFixedRecordPattern) {
  EXPECT_EQ(kTrackRecordPattern.size(), 205u);
  EXPECT_TRUE(pcre2_.compiled());
  EXPECT_TRUE(two_digit_longitude_.compiled());
}

TEST_F(TrackRecordMatcherTest, KnownLinesGiveTheirGroups) {
  struct Case {
    std::string line;
    bool matches;
    std::string longitude, latitude, altitude, speed;
  };
  const std::vector<Case> cases = {
      {"12, 345, 8.123456, 50.123456, 120.5, 36, 7, 1.25, 9", true, "8.123456", "50.123456",
       "120.5", "36"},
      {"1, 2, -8.10, -123.5, -1234.5678, 1234.123456, 12, 12.12345678, 12", true, "-8.10", "-123.5",
       "-1234.5678", "1234.123456"},
      // Field 9 of three digits matches on its first two; text after field 9 is ignored.
      {"1, 2, 3.5, 4.5, 5, 6, 7, 8.5, 123", true, "3.5", "4.5", "5", "6"},
      {"1, 2, 3.5, 4.5, 5, 6, 7, 8.5, 9, 10, more", true, "3.5", "4.5", "5", "6"},
      // The longest record the pattern takes, and more after it than decides a match.
      {"12345678, 12345678, -123.12345678, -123.12345678, -1234.1234, 1234.123456, 12, "
       "12.12345678, 12" + std::string(200, '7'),
       true, "-123.12345678", "-123.12345678", "-1234.1234", "1234.123456"},
      // A greedy run that is too long cannot give digits back to a following ", ".
      {"1, 2, 3.5, 4.5, 12345, 6, 7, 8.5, 9", false, "", "", "", ""},
      // The decimal part of field 5 takes at most four digits; without it "." cannot follow.
      {"1, 2, 3.5, 4.5, 1.23456, 6, 7, 8.5, 9", false, "", "", "", ""},
      // East of 100°E and west of 100°W.
      {"1, 2, 123.5, 4.5, 5, 6, 7, 8.5, 9", true, "123.5", "4.5", "5", "6"},
      {"1, 2, -151.2093, -33.8688, 5, 6, 7, 8.5, 9", true, "-151.2093", "-33.8688", "5", "6"},
      {"1, 2, 1234.5, 4.5, 5, 6, 7, 8.5, 9", false, "", "", "", ""},
      {" 1, 2, 3.5, 4.5, 5, 6, 7, 8.5, 9", false, "", "", "", ""},
      {"1, 2, 3.5,\t4.5, 5, 6, 7, 8.5, 9", false, "", "", "", ""},
      {"1, 2, 3.5, 4.5, 5, 6, 7, 8.5", false, "", "", "", ""},
      {"\xEF\xBB\xBF"
       "1, 2, 3.5, 4.5, 5, 6, 7, 8.5, 9",
       false, "", "", "", ""},
      {"", false, "", "", "", ""},
  };
  for (const Case& c : cases) {
    TTrackRecordGroups groups{"stale", "stale", "stale", "stale", "stale", "stale"};
    EXPECT_EQ(MatchTrackRecord(c.line, groups), c.matches) << c.line;
    EXPECT_EQ(groups.Longitude, c.longitude) << c.line;
    EXPECT_EQ(groups.Latitude, c.latitude) << c.line;
    EXPECT_EQ(groups.Altitude, c.altitude) << c.line;
    EXPECT_EQ(groups.Speed, c.speed) << c.line;
    ExpectSameAsPcre2(c.line);
  }
}

TEST_F(TrackRecordMatcherTest, AgreesWithPcre2OnNearMissesOfEveryField) {
  for (std::size_t field = 0; field < kFields.size(); ++field) {
    for (const std::string& variant : FieldVariants(kFields[field])) {
      std::array<std::string, 9> fields = kGoodFields;
      fields[field] = variant;
      for (const std::string tail : {"", "5", ", 10", "x", " "}) {
        ExpectSameAsPcre2(Join(fields) + tail);
        if (HasFatalFailure()) return;
      }
    }
  }
  EXPECT_GT(matched_, 500);
  EXPECT_GT(checked_ - matched_, 5000);
}

TEST_F(TrackRecordMatcherTest, AgreesWithPcre2OnBrokenSeparators) {
  for (const std::string separator : {", ", ",", ",  ", " ,", ",\t", "; ", ". ", ""}) {
    for (std::size_t gap = 0; gap + 1 < kGoodFields.size(); ++gap) {
      std::string line = kGoodFields[0];
      for (std::size_t i = 1; i < kGoodFields.size(); ++i)
        line += (i == gap + 1 ? separator : ", ") + kGoodFields[i];
      ExpectSameAsPcre2(line);
      ExpectSameAsPcre2(line.substr(0, line.size() / 2));
    }
  }
  for (const std::string prefix : {"", " ", "\t", "\xEF\xBB\xBF", "-", "\r"})
    ExpectSameAsPcre2(prefix + Join(kGoodFields));
}

// Random lines near the record's shape: mostly digits, signs, dots, commas and blanks.
TEST_F(TrackRecordMatcherTest, AgreesWithPcre2OnRandomMutations) {
  std::mt19937 random(20080703);
  using namespace std::string_literals;
  const std::string alphabet = "0123456789012345678901234567890123456789-.,, \t\x00\xff"s + "a";
  auto pick = [&](const std::string& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  // Mostly an allowed count; now and then none or one too many.
  auto DigitCount = [&](int most) {
    switch (random() % 10) {
      case 0:
        return static_cast<int>(random() % 2) * (most + 1);
      default:
        return 1 + static_cast<int>(random() % most);
    }
  };
  for (int round = 0; round < 200000; ++round) {
    std::array<std::string, 9> fields;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const FieldShape& shape = kFields[f];
      std::string text;
      if (shape.may_be_signed && random() % 3 == 0) text += '-';
      text += DigitRun(DigitCount(shape.int_digits), static_cast<char>('0' + random() % 10));
      if (shape.frac_digits > 0 && (!shape.fraction_optional || random() % 2 == 0)) {
        text += '.';
        text += DigitRun(DigitCount(shape.frac_digits), '3');
      }
      fields[f] = text;
    }
    std::string line = Join(fields);
    const int mutations = static_cast<int>(random() % 4);
    for (int m = 0; m < mutations && !line.empty(); ++m) {
      const std::size_t at = random() % line.size();
      switch (random() % 3) {
        case 0:
          line[at] = pick(alphabet);
          break;
        case 1:
          line.erase(at, 1);
          break;
        default:
          line.insert(at, 1, pick(alphabet));
          break;
      }
    }
    ExpectSameAsPcre2(line);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(matched_, 10000);
  EXPECT_GT(checked_ - matched_, 10000);
}

}  // namespace
}  // namespace routemill
