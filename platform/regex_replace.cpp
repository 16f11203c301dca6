// Rewriting a text by an expression and a replacement template.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/errors.h"
#include "platform/regex.h"
#include "platform/regex_utf8.h"

namespace routemill {
namespace {

// A rewrite runs on the window's thread and must not stall it.
constexpr std::chrono::milliseconds kReplaceTimeBudget{1000};

constexpr int kWholeMatch = 0;
// Stands for any group number above 14, however many digits it has.
constexpr int kBeyondGroups = kMaxRegExprGroups + 1;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A group reference read from a template: the group and the template bytes it took.
struct Reference {
  int group;
  std::size_t length;
};

// Digits all form one number; "&" is the whole match.
std::optional<Reference> PlainReference(std::string_view text) {
  if (!text.empty() && text[0] == '&') return Reference{kWholeMatch, 1};
  std::size_t length = 0;
  int group = 0;
  while (length < text.size() && IsDigit(text[length])) {
    group = group * 10 + (text[length] - '0');
    if (group > kBeyondGroups) group = kBeyondGroups;
    ++length;
  }
  if (length == 0) return std::nullopt;
  return Reference{group, length};
}

// What follows a "$": a plain reference, or one in braces ("${}" being the whole match).
std::optional<Reference> ReadReference(std::string_view after_dollar) {
  if (after_dollar.empty() || after_dollar[0] != '{') return PlainReference(after_dollar);
  const std::string_view inner = after_dollar.substr(1);
  if (!inner.empty() && inner[0] == '}') return Reference{kWholeMatch, 2};
  const auto reference = PlainReference(inner);
  if (!reference || reference->length >= inner.size() || inner[reference->length] != '}') {
    return std::nullopt;
  }
  return Reference{reference->group, reference->length + 2};
}

// The text of one rewrite, never longer than kMaxReplaceResult bytes: a template that is large
// and an expression that matches at every position would otherwise make a giant text.
class TResult {
 public:
  void Append(std::string_view piece) {
    if (piece.size() > kMaxReplaceResult - text_.size()) throw ERegExpr("result too long");
    text_.append(piece);
  }
  std::string Take() && { return std::move(text_); }

 private:
  std::string text_;
};

void AppendSubstituted(TResult& out, std::string_view tmpl, const TRegExprMatch& match) {
  std::size_t pos = 0;
  while (pos < tmpl.size()) {
    // Plain template text up to the next escape or reference goes in as one piece.
    const std::size_t special = std::min(tmpl.find_first_of("\\$", pos), tmpl.size());
    out.Append(tmpl.substr(pos, special - pos));
    pos = special;
    if (pos == tmpl.size()) break;
    const char c = tmpl[pos++];
    if (c == '\\') {
      if (pos < tmpl.size()) {
        out.Append(tmpl.substr(pos++, 1));
      } else {
        out.Append("\\");
      }
    } else {
      const auto reference = ReadReference(tmpl.substr(pos));
      if (reference) {
        out.Append(match.Group(reference->group));
        pos += reference->length;
      } else {
        out.Append("$");
      }
    }
  }
}

}  // namespace

std::string TRegExpr::Replace(std::string_view text, std::string_view tmpl) const {
  // The work limit of a search holds for each position it tries, and a rewrite tries every
  // position: the rewrite steps from position to position itself and watches its own budget.
  const auto deadline = std::chrono::steady_clock::now() + kReplaceTimeBudget;
  TResult out;
  std::size_t copied = 0;  // text before this has been handled
  TRegExprMatch match;
  for (std::size_t at = 0; at <= text.size();) {
    // The words of a single search's limit: the whole rewrite has used up its work.
    if (std::chrono::steady_clock::now() > deadline) throw ERegExpr("match limit exceeded");
    const bool matched = ExecAt(text, at, match);
    if (matched) {
      out.Append(text.substr(copied, match.Start() - copied));
      AppendSubstituted(out, tmpl, match);
      copied = match.End();
    }
    // After an empty match, or none, the search goes on one character further.
    if (matched && match.End() > match.Start()) {
      at = match.End();
    } else if (at == text.size()) {
      break;
    } else {
      at += Utf() ? regex_utf8::CharLength(text, at) : 1;
    }
  }
  out.Append(text.substr(copied));
  return std::move(out).Take();
}

}  // namespace routemill
