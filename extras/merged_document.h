#pragma once
// One document of several tracks (--merge): the tracks' own documents spliced together by the
// rule of their format (TDocumentSplice, output_format.h), one track at a time, so that memory
// stays the same whatever the number and the size of the tracks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "convert/document_output.h"
#include "extras/format_module.h"
#include "extras/output_format.h"

namespace routemill {

// The line colours of the merged tracks in turn, where no colour is given: the eight colours of
// ColorBrewer's "Set1", told apart well on maps and by most colour-blind eyes. Red in the low
// byte, as the settings hold colours.
inline constexpr std::array<std::int32_t, 8> kMergeColors = {
    0x1C1AE4,  // #E41A1C red
    0xB87E37,  // #377EB8 blue
    0x4AAF4D,  // #4DAF4A green
    0xA34E98,  // #984EA3 purple
    0x007FFF,  // #FF7F00 orange
    0x33FFFF,  // #FFFF33 yellow
    0x2856A6,  // #A65628 brown
    0xBF81F7,  // #F781BF pink
};

// The colour of the track at index (from 0) of a merge.
inline std::int32_t MergeColor(std::size_t index) {
  return kMergeColors[index % kMergeColors.size()];
}

class TMergedDocument {
 public:
  // The document of format at path, which is replaced only at Commit, by the rules of the
  // format's file. Raises EFCreateError naming the path.
  TMergedDocument(const TOutputFormat& format, const std::string& path);

  // The format of the documents that AddTrack takes: the format itself, or the one its archive
  // packs.
  const TOutputFormat& TrackFormat() const { return track_format_; }

  // Adds the track of the document at path, which TrackFormat()'s writer wrote; the first track
  // gives the document's head. Raises EFOpenError when it cannot be read, and EPlatformError
  // when it is not such a document.
  void AddTrack(const std::string& path);
  std::size_t Tracks() const { return tracks_; }

  // Ends the document and puts it in place.
  void Commit();

 private:
  TDocumentOutput& Out();

  const TOutputFormat& track_format_;
  std::optional<TDocumentFile> file_;
  std::unique_ptr<TCommittedOutput> archive_;  // the archive that packs the document
  std::size_t tracks_ = 0;
  bool body_written_ = false;
};

}  // namespace routemill
