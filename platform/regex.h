#pragma once
// The regular-expression facility: compiles an expression once, searches texts with it and
// rewrites texts by a replacement template.
//
// Matching modes: letter case counts, "." matches every character including line breaks,
// repetitions are greedy, "^" and "$" match only at the beginning and end of the whole text.
// Texts are byte strings in the system's code page; on a UTF-8 system a character is a whole
// UTF-8 sequence, and bytes that form no valid sequence are carried through untouched.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace routemill {

// Bracketed groups an expression may hold; group 0 is the whole match.
inline constexpr int kMaxRegExprGroups = 14;

// The longest text one rewrite may give, in bytes.
inline constexpr std::size_t kMaxReplaceResult = 64 * 1024;

// One match: the whole match and its groups as views into the searched text, which must outlive
// this object.
class TRegExprMatch {
 public:
  // False for a group that took no part in the match and for any number outside 0..14.
  bool HasGroup(int group) const;
  // The group's text; empty when the group took no part in the match.
  std::string_view Group(int group) const;
  // Byte offsets of the whole match in the searched text.
  std::size_t Start() const { return offsets_[0]; }
  std::size_t End() const { return offsets_[1]; }

 private:
  friend class TRegExpr;
  static constexpr std::size_t kUnset = static_cast<std::size_t>(-1);

  std::string_view subject_;
  std::array<std::size_t, 2 * (kMaxRegExprGroups + 1)> offsets_{};
};

class TRegExpr {
 public:
  // Compiles the expression. Raises ERegExpr for an empty expression, for one that does not
  // compile and for one with more than 14 bracketed groups; the message of the latter two ends
  // in " (pos N)", N being the number of characters read before the fault was found.
  explicit TRegExpr(std::string_view expression);
  ~TRegExpr();
  TRegExpr(TRegExpr&&) noexcept;
  TRegExpr& operator=(TRegExpr&&) noexcept;
  TRegExpr(const TRegExpr&) = delete;
  TRegExpr& operator=(const TRegExpr&) = delete;

  // Searches the subject from byte offset start on; "^" still means the subject's beginning.
  // Raises ERegExpr when the search needs more work than allowed (a runaway expression).
  bool Exec(std::string_view subject, std::size_t start, TRegExprMatch& match) const;

  // Replaces every match, left to right and never overlapping, by the template substituted for
  // that match. After an empty match the search goes on one character further. Template:
  // "\c" gives c; "$n", "${n}" give group n (all digits form one number); "$&", "${&}", "${}"
  // give the whole match; a group above 14 or not taking part gives nothing; any other "$" is
  // itself. Raises ERegExpr "result too long" when the text would grow beyond kMaxReplaceResult,
  // and "match limit exceeded" when the searches of the rewrite take more than about a second.
  std::string Replace(std::string_view text, std::string_view tmpl) const;

 private:
  struct Compiled;
  // Exec, anchored: only a match that begins at start counts.
  bool ExecAt(std::string_view subject, std::size_t start, TRegExprMatch& match) const;
  bool Search(std::string_view subject, std::size_t start, bool anchored,
              TRegExprMatch& match) const;
  // True when a character is a UTF-8 sequence rather than one byte.
  bool Utf() const;

  std::unique_ptr<Compiled> compiled_;
};

}  // namespace routemill
