/*
 * Splices documents of one format into a single output: the first gives its head, each gives its
 * body, and the tail is written once, in Commit. AddTrack reads in chunks, so a body passes
 * through without being held whole. Bodies come out in the order of the AddTrack calls, and Commit
 * comes last.
 */
#include "extras/merged_document.h"

#include <string_view>

#include "platform/errors.h"
#include "platform/file_io.h"

namespace routemill {
namespace {

constexpr std::size_t kChunkBytes = 1 << 16;
// A head longer than this is no head of a document of ours.
constexpr std::size_t kMostHeadBytes = 1 << 20;

[[noreturn]] void RaiseNoDocument(const std::string& path) {
  throw EPlatformError("\"" + path + "\" is no document of the merged format.");
}

// The row of a packing format can leave Splice empty, so the rules come from the packed format:
// for "kmz" that is the "kml" row.
const TOutputFormat& TrackFormatOf(const TOutputFormat& format) {
  if (format.Packs.empty()) return format;
  const TOutputFormat* packed = OutputFormatNamed(format.Packs);
  return packed ? *packed : format;
}

}  // namespace

TMergedDocument::TMergedDocument(const TOutputFormat& format, const std::string& path)
    : track_format_(TrackFormatOf(format)) {
  if (format.Packs.empty())
    file_.emplace(path);
  else
    archive_ = ModuleWriters(format).OpenKmz(path);
}

TDocumentOutput& TMergedDocument::Out() {
  if (file_) return *file_;
  return *archive_;
}

// Reads the head up to its end, then hands on the body and holds back as many bytes as the tail
// has, which must be the tail at the end.
void TMergedDocument::AddTrack(const std::string& path) {
  const TDocumentSplice& splice = track_format_.Splice;
  TFileReader file(path);
  std::string text;
  std::size_t head_end = std::string::npos;
  char chunk[kChunkBytes];
  for (std::size_t got; head_end == std::string::npos && (got = file.Read(chunk, sizeof chunk));) {
    text.append(chunk, got);
    // The search covers all the text read so far, since HeadEnd may begin in one chunk and end in
    // the next.
    if (const std::size_t at = text.find(splice.HeadEnd); at != std::string::npos)
      head_end = at + splice.HeadEnd.size();
    else if (text.size() > kMostHeadBytes)
      RaiseNoDocument(path);
  }
  if (head_end == std::string::npos) RaiseNoDocument(path);
  if (tracks_ == 0) Out().Write(std::string_view(text).substr(0, head_end));
  text.erase(0, head_end);
  bool separated = false;
  // The separator waits for the first bytes of a body, so an empty body adds none; separated
  // limits it to one per track.
  const auto hand_on = [&](std::string_view body) {
    if (body.empty()) return;
    if (body_written_ && !separated) Out().Write(splice.Separator);
    separated = true;
    body_written_ = true;
    Out().Write(body);
  };
  for (;;) {
    // Any read may be the last, so the final bytes are kept as a possible tail: with GeoJSON's
    // tail of 4 bytes, a text of 10 hands on 6.
    if (text.size() > splice.Tail.size()) {
      hand_on(std::string_view(text).substr(0, text.size() - splice.Tail.size()));
      text.erase(0, text.size() - splice.Tail.size());
    }
    const std::size_t got = file.Read(chunk, sizeof chunk);
    if (got == 0) break;
    text.append(chunk, got);
  }
  if (text != splice.Tail) RaiseNoDocument(path);
  ++tracks_;
}

void TMergedDocument::Commit() {
  Out().Write(track_format_.Splice.Tail);
  if (file_)
    file_->Commit();
  else
    archive_->Commit();
}

}  // namespace routemill
