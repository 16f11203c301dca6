#pragma once
// Where the bytes of a document go as it is written.
#include <string>
#include <string_view>

#include "platform/file_io.h"

namespace routemill {

class TDocumentOutput {
 public:
  virtual ~TDocumentOutput() = default;
  // Raises the output's errors (EFCreateError for a file).
  virtual void Write(std::string_view bytes) = 0;
};

// The document's file: it replaces the file at its path only at Commit.
class TDocumentFile final : public TDocumentOutput {
 public:
  explicit TDocumentFile(const std::string& path) : file_(path) {}
  void Write(std::string_view bytes) override { file_.Write(bytes); }
  void Commit() { file_.Commit(); }

 private:
  TAtomicFileWriter file_;
};

// Collects the document in memory.
class TDocumentText final : public TDocumentOutput {
 public:
  void Write(std::string_view bytes) override { text_ += bytes; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace routemill
