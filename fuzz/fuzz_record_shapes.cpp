// Remembering the shapes of a text's lines gives what matching each line gives: the same answer
// and the same groups, at every line start of the text, whatever lines came before.
#include <string>

#include "convert/track_record_shapes.h"
#include "fuzz_input.h"

using namespace routemill;
using namespace routemill::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(AsText(data, size));
  const std::size_t text_size = text.size();
  text.append(kRecordReadBytes, '\0');
  TTrackRecordShapes shapes;
  for (std::size_t start = 0; start < text_size; ++start) {
    if (start != 0 && text[start - 1] != '\n' && text[start - 1] != '\r') continue;
    TTrackRecordGroups remembered, matched;
    const char* const line = text.data() + start;
    Check(shapes.Match(line, remembered) == MatchTrackRecordAt(line, matched),
          "the same answer as the matcher");
    Check(remembered.Longitude.data() == matched.Longitude.data() &&
              remembered.Longitude.size() == matched.Longitude.size() &&
              remembered.Latitude.data() == matched.Latitude.data() &&
              remembered.Latitude.size() == matched.Latitude.size() &&
              remembered.Altitude.data() == matched.Altitude.data() &&
              remembered.Altitude.size() == matched.Altitude.size() &&
              remembered.Speed.data() == matched.Speed.data() &&
              remembered.Speed.size() == matched.Speed.size() &&
              remembered.Time.data() == matched.Time.data() &&
              remembered.Time.size() == matched.Time.size() &&
              remembered.Satellites.data() == matched.Satellites.data() &&
              remembered.Satellites.size() == matched.Satellites.size(),
          "the same groups as the matcher");
  }
  return 0;
}
