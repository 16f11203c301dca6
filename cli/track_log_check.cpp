#include "cli/track_log_check.h"

#include <string_view>
#include <vector>

#include "convert/track_record_matcher.h"
#include "platform/file_io.h"

namespace routemill {
namespace {

// The start of each line, as much of it as decides whether it is a record.
class TLineStarts {
 public:
  // Whether a line ended in bytes is a record.
  bool AnyRecordIn(std::string_view bytes) {
    for (const char c : bytes) {
      if (c == '\n' || c == '\r') {
        if (EndLine()) return true;
      } else if (line_.size() < kRecordDecidingBytes) {
        line_ += c;
      }
    }
    return false;
  }
  bool EndLine() {
    TTrackRecordGroups groups;
    const bool record = !line_.empty() && MatchTrackRecord(line_, groups);
    line_.clear();
    return record;
  }

 private:
  std::string line_;
};

}  // namespace

bool IsEmptyOrHoldsATrackRecord(const std::string& path) {
  TFileReader file(path);
  std::vector<char> block(std::size_t{1} << 16);
  TLineStarts lines;
  bool empty = true;
  for (std::size_t got; (got = file.Read(block.data(), block.size())) > 0;) {
    empty = false;
    if (lines.AnyRecordIn(std::string_view(block.data(), got))) return true;
  }
  return empty || lines.EndLine();
}

}  // namespace routemill
