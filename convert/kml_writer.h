#pragma once
// Building the KML document of a conversion and writing it to its file.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "convert/conversion_settings.h"
#include "convert/document_output.h"
#include "convert/track_reader.h"
#include "convert/track_stream.h"

namespace routemill {

// Eight uppercase hex digits alpha, blue, green, red. A negative colour is resolved to the
// current value of the system colour its low byte names.
std::string KmlColorText(std::int32_t line_color, int transparency);

// Writes the KML document of a conversion as its points come: the lines before the coordinates
// when it is made, a coordinate line for each point, the lines after them at Finish. UTF-8, CR LF
// after every line. The bytes go to out in pieces of about a megabyte.
class TKmlDocumentWriter final : public TTrackPointSink {
 public:
  TKmlDocumentWriter(const TConversionSettings& settings, TDocumentOutput& out);
  void AddPoints(std::span<const TTrackPoint> points) override;
  const TPointLineFormat* LineFormat() const override;
  void AddLines(std::string_view lines) override;
  void Finish();

 private:
  void Flush();

  TDocumentOutput& out_;
  std::unique_ptr<char[]> piece_;  // coordinate lines not yet written
  std::size_t piece_size_ = 0;
};

// The whole document as one text.
std::string BuildKmlDocument(const TConversionSettings& settings, const TTrackPoints& points);

// Replaces the file at path with the document in one piece: a file that was there stays
// untouched unless the new one is complete. Raises EFCreateError naming the full path.
void SaveKmlDocument(const std::string& path, const std::string& document);

}  // namespace routemill
