// Remembering the shapes of a text's lines gives what matching each line gives: the same groups
// and the same next line, at every line start of the text, whatever lines came before.
#include <string>

#include "convert/track_record_shapes.h"
#include "fuzz_input.h"

using namespace routemill;
using namespace routemill::fuzz;

namespace {

bool SameView(std::string_view a, std::string_view b) {
  return a.data() == b.data() && a.size() == b.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(AsText(data, size));
  const std::size_t text_size = bytes.size();
  bytes.append(kRecordReadBytes, '\0');
  const std::string_view text(bytes.data(), text_size);
  TTrackRecordShapes shapes;
  for (std::size_t start = 0; start < text_size; ++start) {
    if (start != 0 && text[start - 1] != '\n' && text[start - 1] != '\r') continue;
    TTrackRecordGroups remembered, matched;
    Check(shapes.MatchLine(text, start, remembered) == MatchTrackLine(text, start, matched),
          "the same next line as the matcher");
    Check(SameView(remembered.Longitude, matched.Longitude) &&
              SameView(remembered.Latitude, matched.Latitude) &&
              SameView(remembered.Altitude, matched.Altitude) &&
              SameView(remembered.Speed, matched.Speed) &&
              SameView(remembered.Time, matched.Time) &&
              SameView(remembered.Satellites, matched.Satellites),
          "the same groups as the matcher");
  }
  return 0;
}
