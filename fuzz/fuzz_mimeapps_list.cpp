// The mimeapps.list editor: registering a program for a type and unregistering it again gives
// back a text that reads the same for every other program, in every group and entry.
//
// Input: "type|desktop-id" on the first line, the file's text after it.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "shell/mimeapps_list.h"

namespace {

using namespace routemill;
using namespace routemill::fuzz;

std::string_view Trim(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r\n") + 1 - begin);
}

// Group, then entry key, then the entry's applications as a reader of the file sees them, with
// desktop_id left out. An entry that names no other application is as good as missing: of a key
// given twice, the first entry that names one counts.
using TReading = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

TReading Read(std::string_view text, std::string_view desktop_id) {
  TReading reading;
  std::string group;
  while (!text.empty()) {
    const std::string_view line = Trim(TakeField(text, '\n'));
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      group = std::string(line);
      continue;
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string key(Trim(line.substr(0, equals)));
    std::vector<std::string>& apps = reading[group][key];
    if (!apps.empty()) continue;
    std::string_view value = line.substr(equals + 1);
    while (!value.empty()) {
      const std::string_view app = Trim(TakeField(value, ';'));
      if (!app.empty() && app != desktop_id) apps.emplace_back(app);
    }
  }
  for (auto& [name, entries] : reading)
    std::erase_if(entries, [](const auto& entry) { return entry.second.empty(); });
  std::erase_if(reading, [](const auto& entry) { return entry.second.empty(); });
  return reading;
}

std::string Plain(std::string_view raw, std::string_view allowed_extra) {
  std::string name;
  for (const char c : raw) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       allowed_extra.find(c) != std::string_view::npos;
    if (plain) name += c;
  }
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = AsText(data, size);
  std::string_view header = TakeField(input, '\n');
  std::string mime_type = Plain(TakeField(header, '|'), "/-+.");
  std::string desktop_id = Plain(header, "-_.");
  if (mime_type.empty()) mime_type = "application/x-trk";
  if (desktop_id.empty()) desktop_id = "routemill.desktop";
  const std::string_view text = input;

  const std::string registered = WithDefaultApplication(text, mime_type, desktop_id);
  const TReading with = Read(registered, "");
  const auto group = with.find("[Default Applications]");
  Check(group != with.end() && group->second.contains(mime_type) &&
            group->second.at(mime_type).front() == desktop_id,
        "the program registered comes first for its type");

  const std::string unregistered = WithoutDefaultApplication(registered, mime_type, desktop_id);
  Check(Read(unregistered, desktop_id) == Read(text, desktop_id),
        "every other program's entries read as before");
  // What the registration put in goes again (a program named before, as in a second group of
  // the same name, may stay).
  const auto named = [&](const TReading& reading) {
    const auto group_read = reading.find("[Default Applications]");
    if (group_read == reading.end() || !group_read->second.contains(mime_type)) return false;
    const std::vector<std::string>& apps = group_read->second.at(mime_type);
    return std::find(apps.begin(), apps.end(), desktop_id) != apps.end();
  };
  Check(named(Read(text, "")) || !named(Read(unregistered, "")),
        "the program is gone from its type");
  return 0;
}
