// The KML writer with the description codec: for any settings texts and any points of the form a
// track line gives, the document is well-formed XML; and a description encoded for the settings
// file decodes to itself.
//
// Input: folder, placemark, width text and description separated by byte 0, then the points'
// texts (only the bytes a record group can hold are kept).
#include <libxml/parser.h>

#include <string>
#include <vector>

#include "convert/kml_writer.h"
#include "fuzz_input.h"
#include "settings/description_codec.h"

namespace {

using namespace routemill;
using namespace routemill::fuzz;

std::string NumberText(std::string_view raw) {
  std::string number;
  for (const char c : raw)
    if ((c >= '0' && c <= '9') || c == '.' || c == '-') number += c;
  return number.empty() ? std::string("0") : number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = AsText(data, size);
  TConversionSettings settings;
  settings.FolderName = std::string(TakeField(input, '\0'));
  settings.PlacemarkName = std::string(TakeField(input, '\0'));
  settings.WidthText = std::string(TakeField(input, '\0'));
  settings.Description = std::string(TakeField(input, '\0'));
  std::uint32_t bits = 0;
  for (const char c : settings.Description) bits = bits * 31 + static_cast<unsigned char>(c);
  settings.LineColor = static_cast<std::int32_t>(bits & 0x00FFFFFF);
  settings.Transparency = static_cast<int>(bits >> 24);
  settings.Extrude = (bits & 1) != 0;
  settings.ExportHeight = (bits & 2) != 0;
  settings.SpeedAsHeight = (bits & 4) != 0;

  // The codec's round trip, for the description and for the whole input.
  Check(DecodeText(EncodeText(settings.Description)) == settings.Description,
        "the description decodes to itself");
  const std::string encoded = EncodeText(AsText(data, size));
  Check(encoded.find_first_not_of(kCodecAlphabet) == std::string::npos, "one line of symbols");
  Check(DecodeText(encoded) == AsText(data, size), "any bytes decode to themselves");

  std::vector<std::string> texts;
  while (!input.empty()) texts.push_back(NumberText(TakeField(input, ',')));
  TTrackPoints points;
  for (std::size_t i = 0; i + 2 < texts.size(); i += 3)
    points.push_back({texts[i], texts[i + 1], texts[i + 2]});

  const std::string document = BuildKmlDocument(settings, points);
  xmlDocPtr parsed =
      xmlReadMemory(document.data(), static_cast<int>(document.size()), "fuzz.kml", nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  Check(parsed != nullptr, "the document is well-formed XML");
  xmlFreeDoc(parsed);
  return 0;
}
