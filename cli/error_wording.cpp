/*
 * Builds one line from a file error: a phrase chosen by the operation, the quoted path and a
 * reason, which is the system's text where there is an error code.
 */
#include "cli/error_wording.h"

#include <string_view>

#include "cli/quoted_name.h"
#include "platform/file_io.h"

namespace routemill {
namespace {

struct TOperationWords {
  TFileOperation Operation;
  std::string_view Phrase;
};

// Each phrase must read on into a file name. An operation without a row here gets the "cannot use"
// of PhraseFor.
constexpr TOperationWords kOperationWords[] = {
    {TFileOperation::kOpen, "cannot open"},
    {TFileOperation::kRead, "cannot read"},
    {TFileOperation::kCreate, "cannot create"},
    {TFileOperation::kWrite, "cannot write"},
    {TFileOperation::kRename, "cannot rename the new file to"},
    {TFileOperation::kMakeFolder, "cannot make the folder"},
    {TFileOperation::kWriteScratch, "cannot write a temporary file in"},
};

std::string_view PhraseFor(TFileOperation operation) {
  for (const TOperationWords& words : kOperationWords)
    if (words.Operation == operation) return words.Phrase;
  return "cannot use";
}

// Code 0 means that the system gave no error, so the failure's own text is used. A code without a
// system text, say 1234, becomes "error 1234".
std::string ReasonOf(const TFileFailure& failure) {
  if (failure.ErrorCode == 0) return failure.Reason;
  const std::string reason = SystemReason(failure.ErrorCode);
  return reason.empty() ? "error " + std::to_string(failure.ErrorCode) : reason;
}

}  // namespace

std::string FileErrorWording(const EFileError& error) {
  const TFileFailure& failure = error.Failure();
  if (failure.ErrorCode == 0 && failure.Reason.empty()) return error.what();
  const std::string file =
      failure.Path.empty() ? "a temporary file" : QuotedNameInQuotes(failure.Path);
  return std::string(PhraseFor(failure.Operation)) + " " + file + ": " + ReasonOf(failure);
}

}  // namespace routemill
