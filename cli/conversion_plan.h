#pragma once
// What the converter does with each track: its complete settings, or why it cannot convert it.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/base_settings.h"
#include "cli/converter_options.h"
#include "cli/track_inputs.h"
#include "convert/conversion_settings.h"

namespace routemill {

// Where the outputs of a run go.
struct TOutputTarget {
  enum class TKind {
    kByRules,  // named by the naming rules, in the folder they give
    kFolder,   // named by the naming rules, into this folder
    kFile,     // this file (one track only)
    kStdout,   // the standard output (one track only), Path kStandardOutputPath
  };
  TKind Kind = TKind::kByRules;
  std::string Path;
};

// --output: "-" the standard output, a folder when one is there or the path ends in "/", else a
// file.
TOutputTarget OutputTargetOf(const std::optional<std::string>& output);

struct TPlannedConversion {
  std::string Input;
  TConversionSettings Settings;      // OutputFile included
  std::optional<std::string> Error;  // why the track cannot be converted
  bool Skip = false;                 // its output exists and is to be left as it is
};

// The settings of every track: the base settings with the options' values, the names of the
// naming rules (unless given), and the output path. The output name is the one the file rule
// gives, with ".kml" (the format's extension) in place of the input's extension where the rule
// leaves the name as it was (such as "A.TRK", which "\.trk" does not match), and with the
// format's extension in place of ".kml" for other formats. A track whose output another track
// of the run writes already gets an error. The track "-" is the one on stdin: the naming rules
// name it as a file "stdin", and its InputFile stays "stdin" until the run has read it.
std::vector<TPlannedConversion> PlanConversions(std::span<const TTrackInput> inputs,
                                                const TBaseSettings& base,
                                                const TConverterOptions& options,
                                                const TOutputTarget& target);

}  // namespace routemill
