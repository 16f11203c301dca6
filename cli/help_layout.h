#pragma once
// The converter's --help within 80 columns.
#include <CLI/CLI.hpp>
#include <cstddef>
#include <string>

namespace routemill {

inline constexpr std::size_t kHelpColumns = 80;

// The text broken at blanks into lines of at most width characters (a longer word stays whole).
std::string WrappedText(const std::string& text, std::size_t width);

// Sets the column of the options' descriptions and wraps each description to end within
// kHelpColumns. Call once all options are added.
void FitHelpToColumns(CLI::App& app);

}  // namespace routemill
