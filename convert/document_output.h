#pragma once
// Where the bytes of a document go as it is written.
#include <cstddef>
#include <optional>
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

// The path of the standard output: a document written there goes to stdout as it comes.
inline constexpr std::string_view kStandardOutputPath = "/dev/stdout";
inline bool IsStandardOutputPath(std::string_view path) { return path == kStandardOutputPath; }

// The document's file: it replaces the file at its path only at Commit. The standard output
// (kStandardOutputPath), which cannot be replaced at once, is written as a plain stream instead:
// each piece as it comes, flushed at Commit.
class TDocumentFile final : public TDocumentOutput {
 public:
  explicit TDocumentFile(const std::string& path);
  void Write(std::string_view bytes) override;
  void Commit();

 private:
  std::string path_;
  std::optional<TAtomicFileWriter> file_;  // none for the standard output
};

// Gathers the small texts of a document and hands them on to out about a megabyte at a time.
class TDocumentPieces final : public TDocumentOutput {
 public:
  explicit TDocumentPieces(TDocumentOutput& out) : out_(out) { text_.reserve(kBytes + 4096); }
  void Write(std::string_view bytes) override {
    text_ += bytes;
    HandOnIfFull();
  }
  // The text not yet handed on, to append to.
  std::string& Text() { return text_; }
  void HandOnIfFull() {
    if (text_.size() >= kBytes) HandOn();
  }
  void HandOn() {
    out_.Write(text_);
    text_.clear();
  }

 private:
  static constexpr std::size_t kBytes = std::size_t{1} << 20;
  TDocumentOutput& out_;
  std::string text_;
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
