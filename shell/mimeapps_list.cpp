/*
 * Edits the list as a vector of lines that keep their own line ends, so joining untouched lines
 * gives back the same bytes. Both edits find the default-applications group, then the type's entry
 * within it, and change as few lines as they can. No file is touched here; a caller can compare
 * the result with the old text to see whether a write is needed.
 */
#include "shell/mimeapps_list.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/text_helpers.h"

namespace routemill {
namespace {

constexpr std::string_view kGroup = "[Default Applications]";

std::string_view Trim(std::string_view text) { return Trimmed(text, " \t\r\n"); }

// The lines with their line ends.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // The last line may lack its line feed: "a\nb" gives "a\n" and "b", and an empty text gives no
    // lines.
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    lines.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

// The first line decides for the whole text; an empty text gets a plain line feed.
std::string_view LineEnd(const std::vector<std::string>& lines) {
  return !lines.empty() && lines.front().ends_with("\r\n") ? "\r\n" : "\n";
}

struct GroupRange {
  std::size_t header;  // lines.size() when the group is missing
  std::size_t end;     // one past its last line
};

GroupRange FindGroup(const std::vector<std::string>& lines) {
  std::size_t header = 0;
  while (header < lines.size() && Trim(lines[header]) != kGroup) ++header;
  std::size_t end = header + 1;
  while (end < lines.size() && !Trim(lines[end]).starts_with('[')) ++end;
  // With three lines and no such group, header is 3 and end would be 4; the minimum brings it back
  // to 3, so loops from header + 1 up to end do not run.
  return {header, std::min(end, lines.size())};
}

// The whole key must match, so neither application/x-trk-old nor a commented "#application/x-trk"
// counts as an entry of application/x-trk.
bool IsEntryOf(std::string_view line, std::string_view mime_type) {
  const auto equals = line.find('=');
  return equals != std::string_view::npos && Trim(line.substr(0, equals)) == mime_type;
}

// The entry's value without desktop_id (empty when nothing else was in it); nothing when the
// entry does not name desktop_id, unless always is set.
std::optional<std::string> ValueWithout(std::string_view line, std::string_view desktop_id,
                                        bool always = false) {
  std::string_view value = Trim(line.substr(line.find('=') + 1));
  std::string kept;
  bool found = false;
  while (!value.empty()) {
    const auto end = value.find(';');
    const std::string_view item = Trim(value.substr(0, end));
    found = found || item == desktop_id;
    // Empty items drop out and kept ones end in a semicolon: taking b from "a;;b;c" leaves "a;c;".
    if (!item.empty() && item != desktop_id) kept.append(item).append(";");
    if (end == std::string_view::npos) break;
    value.remove_prefix(end + 1);
  }
  // Nothing and an empty text differ for the removal: the first leaves the line alone, the second
  // deletes it.
  if (!found && !always) return std::nullopt;
  return kept;
}

}  // namespace

std::string WithDefaultApplication(std::string_view text, std::string_view mime_type,
                                   std::string_view desktop_id) {
  std::vector<std::string> lines = SplitLines(text);
  const std::string_view line_end = LineEnd(lines);
  const std::string entry = std::string(mime_type) + "=" + std::string(desktop_id) + ";";
  GroupRange group = FindGroup(lines);
  if (group.header == lines.size()) {
    // An unfinished last line is ended first, or the blank line and the new header would run on
    // from it.
    if (!lines.empty() && !lines.back().ends_with('\n')) lines.back() += line_end;
    if (!lines.empty()) lines.emplace_back(line_end);
    lines.push_back(std::string(kGroup) + std::string(line_end));
    group = {lines.size() - 1, lines.size()};
  }
  // The first entry of the type is the one changed; a later duplicate stays as it is.
  for (std::size_t i = group.header + 1; i < group.end; ++i) {
    if (IsEntryOf(lines[i], mime_type)) {
      // The launcher goes first; the applications named after it stay, in their order.
      const std::string others = ValueWithout(lines[i], desktop_id, true).value_or("");
      const std::string_view end = lines[i].ends_with("\r\n") ? "\r\n"
                                   : lines[i].ends_with('\n') ? "\n"
                                                              : "";
      // The new entry already ends in a semicolon, so the other applications can follow directly.
      lines[i] = entry + others + std::string(end);
      return Join(lines);
    }
  }
  // After the group's last entry, not after blank lines or comments that lead to the next group.
  std::size_t at = group.end;
  // Stops right below the header, so a group of blank lines and comments gets its entry as its
  // first line and lines[at - 1] exists.
  while (at > group.header + 1 &&
         (Trim(lines[at - 1]).empty() || Trim(lines[at - 1]).starts_with('#')))
    --at;
  if (!lines[at - 1].ends_with('\n')) lines[at - 1] += line_end;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry + std::string(line_end));
  return Join(lines);
}

std::string WithoutDefaultApplication(std::string_view text, std::string_view mime_type,
                                      std::string_view desktop_id) {
  std::vector<std::string> lines = SplitLines(text);
  const GroupRange group = FindGroup(lines);
  // Runs backwards so that erasing a line does not shift the ones still to be visited.
  for (std::size_t i = group.end; i-- > group.header + 1;) {
    if (!IsEntryOf(lines[i], mime_type)) continue;
    const std::optional<std::string> kept = ValueWithout(lines[i], desktop_id);
    if (!kept) continue;
    if (kept->empty()) {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      const std::string_view end = lines[i].ends_with("\r\n") ? "\r\n"
                                   : lines[i].ends_with('\n') ? "\n"
                                                              : "";
      lines[i] = std::string(mime_type) + "=" + *kept + std::string(end);
    }
  }
  return Join(lines);
}

}  // namespace routemill
