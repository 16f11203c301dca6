#include "platform/profile_text.h"

#include <cstddef>

#include "platform/text_helpers.h"

namespace routemill::profile_text {
namespace {

constexpr std::string_view kBlanks = " \t\v";
constexpr std::string_view kNewLine = "\r\n";

enum class LineKind { kOther, kSection, kKey };

// One line of the file as offsets into its text. content_end excludes the line break.
struct Line {
  std::size_t begin = 0;
  std::size_t content_end = 0;
  std::size_t end = 0;
  LineKind kind = LineKind::kOther;
  std::string_view name;        // section or key name without surrounding blanks
  std::size_t value_begin = 0;  // keys only: just after the first "="
};

std::string_view Trim(std::string_view text) { return Trimmed(text, kBlanks); }

// Names passed in by the program lose their surrounding spaces (not other blanks).
std::string_view CallerName(std::string_view name) { return Trimmed(name, " "); }

// Names that SameName takes for one.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = AsciiUpper(c);
  return folded;
}

void Classify(std::string_view text, Line& line) {
  const std::string_view content = Trim(text.substr(line.begin, line.content_end - line.begin));
  if (content.empty()) return;
  if (content.front() == '[') {
    const std::string_view inside = content.substr(1);
    line.kind = LineKind::kSection;
    line.name = Trim(inside.substr(0, inside.find(']')));  // no "]": runs to the line end
    return;
  }
  const auto equals = content.find('=');
  if (equals == std::string_view::npos) return;
  line.name = Trim(content.substr(0, equals));
  if (!line.name.empty() && line.name.front() == ';') return;  // a comment
  line.kind = LineKind::kKey;
  line.value_begin = static_cast<std::size_t>(content.data() - text.data()) + equals + 1;
}

// Calls visit with each line in turn. Lines end at LF, CR LF or a lone CR.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  std::size_t position = 0;
  while (position < text.size()) {
    Line line;
    line.begin = position;
    const auto stop = text.find_first_of(kNewLine, position);
    line.content_end = stop == std::string_view::npos ? text.size() : stop;
    line.end = line.content_end;
    if (line.end < text.size()) {
      line.end +=
          (text[line.end] == '\r' && line.end + 1 < text.size() && text[line.end + 1] == '\n') ? 2
                                                                                               : 1;
    }
    Classify(text, line);
    visit(line);
    position = line.end;
  }
}

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  ForEachLine(text, [&lines](const Line& line) { lines.push_back(line); });
  return lines;
}

// The lines of the first section of that name: [header, end).
struct Section {
  std::size_t header = 0;
  std::size_t end = 0;
};

std::optional<Section> FindSection(const std::vector<Line>& lines, std::string_view name) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != LineKind::kSection || !SameName(lines[i].name, name)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && lines[end].kind != LineKind::kSection) ++end;
    return Section{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<Line>& lines, const Section& section,
                                   std::string_view key) {
  for (std::size_t i = section.header + 1; i < section.end; ++i) {
    if (lines[i].kind == LineKind::kKey && SameName(lines[i].name, key)) return i;
  }
  return std::nullopt;
}

struct Found {
  std::vector<Line> lines;
  std::optional<Section> section;
  std::optional<std::size_t> key;
};

Found Find(std::string_view text, std::string_view section, std::string_view key) {
  Found found{SplitLines(text), std::nullopt, std::nullopt};
  found.section = FindSection(found.lines, CallerName(section));
  if (found.section) found.key = FindKey(found.lines, *found.section, CallerName(key));
  return found;
}

std::string_view Unquoted(std::string_view value) {
  if (value.size() > 1 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The value of a key line: without surrounding blanks and one pair of enclosing quotes.
std::string ValueOf(std::string_view text, const Line& line) {
  return std::string(
      Unquoted(Trim(text.substr(line.value_begin, line.content_end - line.value_begin))));
}

std::string KeyLine(std::string_view key, std::string_view value) {
  std::string line(CallerName(key));
  line += '=';
  line += value;
  line += kNewLine;
  return line;
}

// A text that does not end with a line break gets one before anything is added after it.
std::string_view BreakBefore(std::string_view text, std::size_t position) {
  const bool at_line_start =
      position == 0 || text[position - 1] == '\n' || text[position - 1] == '\r';
  return at_line_start ? std::string_view{} : kNewLine;
}

std::string Inserted(std::string_view text, std::size_t position, std::string_view added) {
  std::string result(text.substr(0, position));
  result += BreakBefore(text, position);
  result += added;
  result += text.substr(position);
  return result;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) { return EqualIgnoringCase(a, b); }

TIndex::TIndex(std::string_view text) {
  Section* current = nullptr;  // keys of a later section of the same name are not seen
  ForEachLine(text, [&](const Line& line) {
    if (line.kind == LineKind::kSection) {
      const bool first = by_name_.try_emplace(Folded(line.name), sections_.size()).second;
      current = first ? &sections_.emplace_back(Section{std::string(line.name), {}}) : nullptr;
    } else if (line.kind == LineKind::kKey && current != nullptr) {
      current->keys.emplace_back(line.name, ValueOf(text, line));
    }
  });
}

const TIndex::Section* TIndex::Find(std::string_view section) const {
  const auto found = by_name_.find(Folded(section));
  return found == by_name_.end() ? nullptr : &sections_[found->second];
}

std::optional<std::string> TIndex::Value(std::string_view section, std::string_view key) const {
  const Section* found = Find(CallerName(section));
  if (found == nullptr) return std::nullopt;
  for (const auto& [name, value] : found->keys) {
    if (SameName(name, CallerName(key))) return value;
  }
  return std::nullopt;
}

std::vector<std::string> TIndex::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* found = Find(CallerName(section))) {
    for (const auto& key : found->keys) keys.push_back(key.first);
  }
  return keys;
}

std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value) {
  const Found found = Find(text, section, key);
  if (!found.section) {
    std::string added(1, '[');
    added += CallerName(section);
    added += ']';
    added += kNewLine;
    added += KeyLine(key, value);
    return Inserted(text, text.size(), added);
  }
  if (found.key) {
    const Line& line = found.lines[*found.key];
    std::string result(text.substr(0, line.value_begin));
    result += value;
    result += text.substr(line.content_end);
    return result;
  }
  // A new key follows the last key of its section, or its header when it has none.
  std::size_t anchor = found.section->header;
  for (std::size_t i = anchor + 1; i < found.section->end; ++i) {
    if (found.lines[i].kind == LineKind::kKey) anchor = i;
  }
  return Inserted(text, found.lines[anchor].end, KeyLine(key, value));
}

std::optional<std::string> WithoutKey(std::string_view text, std::string_view section,
                                      std::string_view key) {
  const Found found = Find(text, section, key);
  if (!found.key) return std::nullopt;
  const Line& line = found.lines[*found.key];
  std::string result(text.substr(0, line.begin));
  result += text.substr(line.end);
  return result;
}

}  // namespace routemill::profile_text
