/*
 * Builds the CLI11 validators for option values. A validator's function returns an empty text to
 * accept a value, or the message to show when it refuses it. The number checks share one strict
 * reading of the text and differ in their limits, while the check of names also gives the help its
 * list of choices.
 */
#include "cli/option_checks.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "extras/output_format.h"

namespace routemill {
namespace {

// The whole text must be the number: "5km" stops at the k and is refused, as are an empty text and
// a leading blank or plus sign. "1e999" fails as out of range; "inf" and "nan" do parse, hence the
// test for finiteness.
std::optional<double> FiniteNumberOf(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string Refusal(const std::string& text, const std::string& wanted) {
  return "'" + text + "' is not " + wanted;
}

// valid is a plain function pointer, so the lambdas passed here cannot capture anything. A check
// that depends on run-time limits, as WholeNumberFrom does, builds its validator itself.
CLI::Validator Check(std::string description, bool (*valid)(std::string_view), std::string wanted) {
  return CLI::Validator(
      [valid, wanted](std::string& text) { return valid(text) ? "" : Refusal(text, wanted); },
      std::move(description));
}

}  // namespace

CLI::Validator NumberAbove0() {
  return Check(
      "",
      [](std::string_view text) {
        const auto value = FiniteNumberOf(text);
        return value && *value > 0;
      },
      "a number above 0");
}

CLI::Validator NumberFrom0() {
  return Check(
      "",
      [](std::string_view text) {
        const auto value = FiniteNumberOf(text);
        return value && *value >= 0;
      },
      "a number, 0 or more");
}

CLI::Validator WholeNumberFrom(long long lowest, long long highest) {
  const std::string range = std::to_string(lowest) + " to " + std::to_string(highest);
  return CLI::Validator(
      [lowest, highest, range](std::string& text) -> std::string {
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // "12.5" stops at the point and a number too large for long long sets error, so both get
        // the same message as a value outside the range.
        const bool whole = error == std::errc() && end == text.data() + text.size();
        return whole && value >= lowest && value <= highest
                   ? ""
                   : Refusal(text, "a whole number from " + range);
      },
      "");
}

// "{a,b,c}": the help shows the names so, and the shell's completion reads them there.
std::string ValueList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "{" : ",") + name;
  return list + "}";
}

CLI::Validator OneOf(std::vector<std::string> names) {
  const std::string listed = AlternativesText(names);
  const std::string wanted = names.size() == 1 ? listed : "one of " + listed;
  // Built before the call below moves names into the lambda. The order in which arguments are
  // evaluated is unspecified, so building it there could read an emptied vector.
  std::string value_list = ValueList(names);
  return CLI::Validator(
      [names = std::move(names), wanted](std::string& text) -> std::string {
        for (const std::string& name : names) {
          if (name == text) return "";
        }
        return Refusal(text, wanted);
      },
      std::move(value_list));
}

}  // namespace routemill
