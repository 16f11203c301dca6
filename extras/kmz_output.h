#pragma once
// A KMZ archive as the output of a KML document.
#include <string>
#include <string_view>

#include "convert/document_output.h"
#include "extras/scratch_file.h"

namespace routemill {

// Takes a KML document and packs it, compressed, as doc.kml into a zip archive (libzip), which
// replaces the file at path only at Commit, by the rules of the KML file: until then, and if
// Commit is never called, the file there stays as it was. The document waits in a scratch file
// until it is complete. Raises EFCreateError naming the path.
class TKmzFile final : public TDocumentOutput {
 public:
  explicit TKmzFile(const std::string& path);
  void Write(std::string_view bytes) override { document_.Write(bytes); }
  void Commit();

 private:
  std::string path_;
  TDocumentFile target_;
  TScratchFile document_;
};

}  // namespace routemill
