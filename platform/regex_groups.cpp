/*
 * Finds where a given capturing group opens by walking the expression's text once from left to
 * right, without compiling it. CaptureGroupOpening steps over quoted runs, escapes and, through
 * SkipClass, character classes, because a bracket inside them is literal. OpensCapture decides
 * which of the remaining opening brackets count.
 */
#include "platform/regex_groups.h"

namespace routemill {
namespace {

bool StartsWith(std::string_view text, std::size_t pos, std::string_view prefix) {
  return text.substr(pos, prefix.size()) == prefix;
}

// A "(" at pos opens a capturing group: plain, or named as (?<n>, (?'n' or (?P<n>.
bool OpensCapture(std::string_view text, std::size_t pos) {
  // "(*" begins a verb such as (*ACCEPT), not a group.
  if (StartsWith(text, pos, "(*")) return false;
  if (!StartsWith(text, pos, "(?")) return true;
  if (StartsWith(text, pos, "(?'") || StartsWith(text, pos, "(?P<")) return true;
  // Lookbehinds also begin with "(?<" and would otherwise pass for named groups.
  return StartsWith(text, pos, "(?<") && !StartsWith(text, pos, "(?<=") &&
         !StartsWith(text, pos, "(?<!");
}

// Index just after the character class that begins at pos ("[").
std::size_t SkipClass(std::string_view text, std::size_t pos) {
  ++pos;
  if (pos < text.size() && text[pos] == '^') ++pos;
  if (pos < text.size() && text[pos] == ']') ++pos;  // a leading "]" is literal
  while (pos < text.size() && text[pos] != ']') {
    if (text[pos] == '\\') {
      pos += 2;
    } else if (StartsWith(text, pos, "[:")) {
      const auto end = text.find(":]", pos + 2);
      pos = end == std::string_view::npos ? pos + 1 : end + 2;
    } else {
      ++pos;
    }
  }
  return pos + 1;
}

}  // namespace

std::size_t CaptureGroupOpening(std::string_view expression, int number) {
  int seen = 0;
  std::size_t pos = 0;
  while (pos < expression.size()) {
    const char c = expression[pos];
    // Tested before the plain escape, which would skip just "\Q" and let quoted brackets count.
    if (StartsWith(expression, pos, "\\Q")) {
      const auto end = expression.find("\\E", pos + 2);
      pos = end == std::string_view::npos ? expression.size() : end + 2;
    } else if (c == '\\') {
      pos += 2;
    } else if (c == '[') {
      pos = SkipClass(expression, pos);
    } else {
      // In "(a)(?:b)(c)" group 2 opens at offset 8.
      if (c == '(' && OpensCapture(expression, pos) && ++seen == number) return pos;
      ++pos;
    }
  }
  return std::string_view::npos;
}

}  // namespace routemill
