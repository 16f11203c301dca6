// The profile text editor: setting a key and reading the text again gives the value set, and
// every other line of the text stays as it was.
//
// Input: "section|key|value" on the first line, the profile text after it. Names keep to the
// letters a caller uses; the value to what fits one line without surrounding blanks or quotes.
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "platform/profile_text.h"

namespace {

using namespace routemill;
using namespace routemill::fuzz;
namespace pt = routemill::profile_text;

std::string NameOf(std::string_view raw) {
  std::string name;
  for (const char c : raw) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '.' || c == ' ';
    if (plain) name += c;
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  return name.empty() ? std::string("K") : name;
}

std::string ValueOf(std::string_view raw) {
  std::string value;
  for (const char c : raw)
    if (c != '\r' && c != '\n') value += c;
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\v'))
    value.pop_back();
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t' || value.front() == '\v'))
    value.erase(0, 1);
  if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value.insert(0, "v");
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = AsText(data, size);
  std::string_view header = TakeField(input, '\n');
  const std::string section = NameOf(TakeField(header, '|'));
  const std::string key = NameOf(TakeField(header, '|'));
  const std::string value = ValueOf(header);
  const std::string_view text = input;

  const std::string edited = pt::WithValue(text, section, key, value);
  Check(pt::TIndex(edited).Value(section, key) == value, "the value set reads back");

  // Apart from the key's line (and a new section header), the lines are those of the text.
  const std::vector<std::string_view> before = PlainLines(text), after = PlainLines(edited);
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  Check(before.size() - head - tail <= 1, "at most the key's line goes");
  Check(after.size() - head - tail <= 2, "at most a section and its key come");

  // Taking the key out again leaves a text in which the key reads as before the edit, when the
  // edit added it.
  if (!pt::TIndex(text).Value(section, key)) {
    const std::optional<std::string> removed = pt::WithoutKey(edited, section, key);
    Check(removed.has_value(), "the key set can be taken out");
    Check(!pt::TIndex(*removed).Value(section, key), "the key taken out is gone");
  }
  return 0;
}
