// The rewrite by a template: any expression, template and text either rewrites within the bound
// on its length or raises ERegExpr, and a search never reports a match outside the text.
//
// Input: expression, template and text, separated by byte 0.
#include "fuzz_input.h"
#include "platform/errors.h"
#include "platform/regex.h"

using namespace routemill;
using namespace routemill::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = AsText(data, size);
  const std::string_view expression = TakeField(input, '\0');
  const std::string_view tmpl = TakeField(input, '\0');
  const std::string_view text = input;
  try {
    const TRegExpr regex(expression);
    TRegExprMatch match;
    if (regex.Exec(text, 0, match)) {
      Check(match.Start() <= match.End() && match.End() <= text.size(), "the match is in the text");
      for (int group = 0; group <= kMaxRegExprGroups; ++group) {
        const std::string_view found = match.Group(group);
        Check(found.empty() || (found.data() >= text.data() &&
                                found.data() + found.size() <= text.data() + text.size()),
              "each group is in the text");
        Check(match.HasGroup(group) || found.empty(), "a group not taking part is empty");
      }
      Check(match.HasGroup(0), "the whole match takes part");
    }
    const std::string result = regex.Replace(text, tmpl);
    Check(result.size() <= kMaxReplaceResult, "the result keeps within its bound");
    if (tmpl == "$&") Check(result == text, "putting back each match gives the text");
  } catch (const ERegExpr&) {
    // A faulty expression, a result too long or a runaway search.
  }
  return 0;
}
