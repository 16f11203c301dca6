/*
 * Turns the texts of command line options into the values the conversion uses. The parsers of
 * colours and dates return nothing for a text they do not understand, and leave the message to the
 * caller. The format functions draw on one table of formats for the admitted names, the help text
 * and the lookup, so a new entry there reaches all three.
 */
#include "cli/option_values.h"

#include <charconv>

#include "convert/color_entries.h"
#include "extras/track_date.h"
#include "platform/codepage.h"
#include "settings/ini_file.h"

namespace routemill {
namespace {

// Decimal digits only: no sign, no blank.
std::optional<int> DecimalOf(std::string_view digits) {
  // from_chars alone would take a minus sign. An empty text passes this line and is refused by
  // from_chars below.
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// "#RRGGBB" in the Windows layout: red in the low byte.
std::optional<std::int32_t> HexColorOf(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::int32_t rgb = 0;
  for (const char c : text.substr(1)) {
    int digit = 0;
    // Reads one character at a time, so a sign or blank among the six is refused; hex digits of
    // either case are taken.
    if (std::from_chars(&c, &c + 1, digit, 16).ec != std::errc()) return std::nullopt;
    rgb = rgb * 16 + digit;
  }
  // "#FF8000" gives rgb 0xFF8000, so red 0xFF, green 0x80 and blue 0; put together in reverse they
  // make 0x0080FF, or 33023.
  const std::int32_t red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
  return red | green << 8 | blue << 16;
}

}  // namespace

std::optional<std::int32_t> ColorOfArgument(std::string_view text) {
  // A text starting with # is settled here: a malformed one is refused and not tried as a number
  // or a name.
  if (text.starts_with('#')) return HexColorOf(text);
  if (const auto number = ParseIntegerValue(text)) return number;
  if (const auto entry = ColorEntryOfName(AnsiToUtf8(text))) return ColorEntries()[*entry].Value;
  return std::nullopt;
}

std::optional<TTrackDate> DateOfArgument(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = DecimalOf(text.substr(0, 4));
  const auto month = DecimalOf(text.substr(5, 2));
  const auto day = DecimalOf(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const TTrackDate date{*year, *month, *day};
  // The shape alone would let through a 30 February.
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

std::string DescriptionOfArgument(std::string_view text) {
  std::string description;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "a\nb" becomes "a\r\nb", while a line feed that already follows a carriage return gets no
    // second one.
    const bool bare_line_feed = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
    if (bare_line_feed) description += '\r';
    description += text[i];
  }
  return description;
}

std::vector<std::string> OutputFormatArgumentTexts() {
  std::vector<std::string> texts;
  for (const TOutputFormat& format : OutputFormats()) texts.emplace_back(format.Name);
  return texts;
}

std::string OutputFormatHelp() {
  std::vector<std::string> texts = OutputFormatArgumentTexts();
  // Marks the first format of the table, so the help is right only while the default format stands
  // first. The table must not be empty.
  texts.front() += " (default)";
  return AlternativesText(texts);
}

const TOutputFormat& OutputFormatOfArgument(std::string_view text) {
  const TOutputFormat* format = OutputFormatNamed(text);
  return format ? *format : DefaultOutputFormat();
}

}  // namespace routemill
