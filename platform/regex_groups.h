#pragma once
// Locating bracketed groups in an expression's text, for error positions.
#include <cstddef>
#include <string_view>

namespace routemill {

// Byte offset of the opening bracket of capturing group `number` (counted from 1 by opening
// bracket), or npos when the text does not show that many. Escapes, \Q...\E quoting and
// character classes are skipped; "(?" groups count only when they are named.
std::size_t CaptureGroupOpening(std::string_view expression, int number);

}  // namespace routemill
