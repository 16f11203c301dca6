#include "convert/output_options.h"

#include "convert/convert_command.h"

namespace routemill {

TTrackLineCounts ConvertTrackFileWith(const TConversionSettings& settings,
                                      const TOutputOptions& options,
                                      const TTrackStreamOptions& stream) {
  if (!options.IsDefault()) throw EConversionOptionError("not available yet");
  return ConvertTrackFile(settings, stream);
}

}  // namespace routemill
