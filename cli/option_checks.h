#pragma once
// The checks of the converter's option values, with short messages of their own: the text given
// and what the option takes ("'abc' is not a number above 0").
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace routemill {

// A decimal number above 0, finite (no "nan", no "inf").
CLI::Validator NumberAbove0();

// A decimal number, 0 or more, finite.
CLI::Validator NumberFrom0();

// A whole decimal number from lowest to highest.
CLI::Validator WholeNumberFrom(long long lowest, long long highest);

// One of the names, as written.
CLI::Validator OneOf(std::vector<std::string> names);

}  // namespace routemill
