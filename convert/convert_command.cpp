#include "convert/convert_command.h"

#include "convert/kml_writer.h"
#include "convert/track_reader.h"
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

void ConvertTrackFile(const TConversionSettings& settings) {
  TTrackLines track = ReadTrackLines(settings.InputFile);
  const TTrackPoints points = SelectTrackPoints(track.Lines, HeightModeOf(settings));
  // The points refer into the buffer; the line list is no longer needed.
  TTrackLineList().swap(track.Lines);
  SaveKmlDocument(settings.OutputFile, BuildKmlDocument(settings, points));
}

}  // namespace routemill
