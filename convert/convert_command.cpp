/*
 * Checks the paths of a conversion and runs it from track to KML file. ConvertTrackFile does not
 * repeat the checks, so a caller makes them first.
 */
#include "convert/convert_command.h"

#include "convert/kml_writer.h"
#include "platform/file_io.h"

namespace routemill {

std::optional<std::string> CheckConversionFiles(const TConversionSettings& settings) {
  if (settings.InputFile.empty()) return "No Input File selected.";
  if (!RegularFileExists(settings.InputFile)) return "Input File doesn't exist.";
  if (settings.OutputFile.empty()) return "No Output File specified.";
  // Writing the document over the track would destroy the command's own input.
  if (IsSameFile(settings.OutputFile, settings.InputFile)) return "Output File is the Input File.";
  return std::nullopt;
}

TTrackLineCounts ConvertTrackFile(const TConversionSettings& settings,
                                  const TTrackStreamOptions& options) {
  TPositionalFile track(settings.InputFile);
  TDocumentFile file(settings.OutputFile);
  TKmlDocumentWriter kml(settings, file);
  const TTrackLineCounts counts = StreamTrackPoints(track, HeightModeOf(settings), kml, options);
  // Finish must come before Commit: it hands over the coordinate lines still gathered and the
  // closing tags. An exception earlier skips Commit.
  kml.Finish();
  file.Commit();
  return counts;
}

}  // namespace routemill
