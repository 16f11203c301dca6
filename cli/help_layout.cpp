/*
 * Breaks the options' help descriptions into lines, greedily at blanks, so that the help keeps to
 * a fixed width.
 */
#include "cli/help_layout.h"

#include <sstream>

namespace routemill {
namespace {

constexpr std::size_t kNameColumn = 30;  // the options' names, then their descriptions

}  // namespace

std::string WrappedText(const std::string& text, std::size_t width) {
  std::istringstream words(text);
  std::string wrapped, line, word;
  while (words >> word) {
    // The 1 is the blank before the word. An empty line takes a word of whatever length, so an
    // overlong word leaves no blank line above it.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      wrapped += line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return wrapped + line;
}

void FitHelpToColumns(CLI::App& app) {
  app.get_formatter()->column_width(kNameColumn);
  for (CLI::Option* option : app.get_options()) {
    // 80 - 30 - 1 gives lines of at most 49 characters.
    option->description(WrappedText(option->get_description(), kHelpColumns - kNameColumn - 1));
  }
}

}  // namespace routemill
