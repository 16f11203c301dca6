// The converter without its extras, as the Windows build has it (libzip and libxml2 are not
// built for Windows here): the window's KML document alone.
#include "convert/output_options.h"

#include "convert/convert_command.h"

namespace routemill {

TTrackLineCounts ConvertTrackFileWith(const TConversionSettings& settings,
                                      const TOutputOptions& options,
                                      const TTrackStreamOptions& stream) {
  if (!options.IsDefault()) {
    throw EConversionOptionError(
        "Other formats, times, the filter, segments and colours by speed are not part of this "
        "build.");
  }
  return ConvertTrackFile(settings, stream);
}

}  // namespace routemill
