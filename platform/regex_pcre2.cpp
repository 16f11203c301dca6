// The regular-expression facility on PCRE2 (8-bit code units).
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdint>
#include <new>
#include <string>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/regex.h"
#include "platform/regex_groups.h"
#include "platform/regex_utf8.h"

namespace routemill {
namespace {

// A user's expression must not stall the window: beyond these the search gives up with an error.
constexpr std::uint32_t kMatchLimit = 1'000'000;
// A separate limit on nested backtracking, so a search can fail on depth before it has used up
// kMatchLimit.
constexpr std::uint32_t kDepthLimit = 10'000;

constexpr const char* kNotAssignedExpression = "TRegExpr(exec): Not Assigned Expression Property";

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  // A negative result means that PCRE2 has no text for the code or that the text does not fit the
  // buffer; the bare number is reported then.
  if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) {
    return "regular expression error " + std::to_string(code);
  }
  return reinterpret_cast<const char*>(buffer);
}

[[noreturn]] void RaiseAt(const std::string& description, std::string_view expression,
                          std::size_t byte_offset, bool utf) {
  // PCRE2 counts in bytes, the message in characters: byte offset 3 in "ä(" is position 2 on a
  // UTF-8 system.
  const std::size_t chars = utf ? regex_utf8::CharCount(expression, byte_offset) : byte_offset;
  throw ERegExpr(description + " (pos " + std::to_string(chars) + ")");
}

}  // namespace

// Owns the three PCRE2 objects. Their free functions accept null, so a constructor that throws
// halfway still releases what it had made.
struct TRegExpr::Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  pcre2_match_data* data = nullptr;  // reused by every search; the facility is single-threaded
  bool utf = false;

  ~Compiled() {
    pcre2_match_data_free(data);
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

TRegExpr::TRegExpr(std::string_view expression) : compiled_(std::make_unique<Compiled>()) {
  // PCRE2 itself would compile an empty pattern, and it would match everywhere.
  if (expression.empty()) throw ERegExpr(kNotAssignedExpression);
  Compiled& c = *compiled_;
  c.utf = CodePageIsUtf8();
  // Without these options "." would stop at line breaks and "$" would also match before a final
  // line break.
  std::uint32_t options = PCRE2_DOTALL | PCRE2_DOLLAR_ENDONLY;
  // PCRE2_MATCH_INVALID_UTF lets a search pass over malformed bytes in the subject instead of
  // failing with an error.
  if (c.utf) options |= PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;

  int error = 0;
  PCRE2_SIZE error_offset = 0;
  c.code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression.data()), expression.size(),
                         options, &error, &error_offset, nullptr);
  if (c.code == nullptr) RaiseAt(ErrorText(error), expression, error_offset, c.utf);

  std::uint32_t groups = 0;
  pcre2_pattern_info(c.code, PCRE2_INFO_CAPTURECOUNT, &groups);
  if (groups > kMaxRegExprGroups) {
    // The position includes the offending bracket itself: in fifteen "()" pairs the last one opens
    // at byte 28, reported as 29. If the scan finds no such bracket, the expression's end is used.
    const auto opening = CaptureGroupOpening(expression, kMaxRegExprGroups + 1);
    RaiseAt("too many brackets", expression,
            opening == std::string_view::npos ? expression.size() : opening + 1, c.utf);
  }

  c.context = pcre2_match_context_create(nullptr);
  c.data = pcre2_match_data_create_from_pattern(c.code, nullptr);
  if (c.context == nullptr || c.data == nullptr) throw std::bad_alloc();
  pcre2_set_match_limit(c.context, kMatchLimit);
  pcre2_set_depth_limit(c.context, kDepthLimit);
}

// Defaulted here because destroying the unique_ptr needs the complete Compiled. A moved-from
// object holds none, so it may only be assigned to or destroyed.
TRegExpr::~TRegExpr() = default;
TRegExpr::TRegExpr(TRegExpr&&) noexcept = default;
TRegExpr& TRegExpr::operator=(TRegExpr&&) noexcept = default;

bool TRegExpr::Exec(std::string_view subject, std::size_t start, TRegExprMatch& match) const {
  return Search(subject, start, false, match);
}

bool TRegExpr::ExecAt(std::string_view subject, std::size_t start, TRegExprMatch& match) const {
  return Search(subject, start, true, match);
}

bool TRegExpr::Search(std::string_view subject, std::size_t start, bool anchored,
                      TRegExprMatch& match) const {
  const Compiled& c = *compiled_;
  // A start equal to the size is allowed, since an empty match can lie at the very end; past it
  // PCRE2 would report an error, which would raise.
  if (start > subject.size()) return false;
  const int rc = pcre2_match(c.code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                             start, anchored ? PCRE2_ANCHORED : 0, c.data, c.context);
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  // Exceeded limits arrive here too, so they raise rather than pass for "no match".
  if (rc < 0) throw ERegExpr(ErrorText(rc));

  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(c.data);
  const std::size_t pairs = pcre2_get_ovector_count(c.data);
  match.subject_ = subject;
  // The offsets are copied because the next search overwrites c.data. Groups the expression does
  // not have stay kUnset.
  match.offsets_.fill(TRegExprMatch::kUnset);
  for (std::size_t i = 0; i < 2 * pairs && i < match.offsets_.size(); ++i) {
    match.offsets_[i] = ovector[i] == PCRE2_UNSET ? TRegExprMatch::kUnset : ovector[i];
  }
  return true;
}

bool TRegExpr::Utf() const { return compiled_->utf; }

bool TRegExprMatch::HasGroup(int group) const {
  // The range test must come first, as it guards the indexing; group 3, for example, uses offsets
  // 6 and 7.
  return group >= 0 && group <= kMaxRegExprGroups && offsets_[2 * group] != kUnset &&
         offsets_[2 * group + 1] != kUnset;
}

std::string_view TRegExprMatch::Group(int group) const {
  if (!HasGroup(group)) return {};
  return subject_.substr(offsets_[2 * group], offsets_[2 * group + 1] - offsets_[2 * group]);
}

}  // namespace routemill
