/*
 * Turns the inputs of a run into a list of planned conversions in the same order, one entry per
 * input. Each entry starts from the base settings, takes the options' values, then the names from
 * the naming rules, and last the output path that the target calls for. A failure stays with its
 * own entry, so the other tracks are still planned. Clashes between outputs are looked for at the
 * end, when every path and skip is known.
 */
#include "cli/conversion_plan.h"

#include <exception>
#include <filesystem>
#include <map>
#include <system_error>

#include "cli/file_paths.h"
#include "cli/quoted_name.h"
#include "cli/standard_streams.h"
#include "convert/document_output.h"
#include "naming/name_derivation.h"
#include "platform/file_io.h"
#include "platform/path_parts.h"
#include "platform/text_helpers.h"

namespace routemill {
namespace {

// The name without its extension (from its last "."), or the whole name when it has none.
std::string_view StemOf(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // A dot in first place starts no extension: ".trk" stays whole and becomes ".trk.kml", not a
  // bare ".kml".
  return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

// A name the rules left unchanged would make the output overwrite its input, so "A.TRK" first
// becomes "A.kml". Another format then replaces ".kml" with its own extension, or appends it when
// the name ends otherwise: "tour.txt" keeps its ".txt" in front.
std::string OutputName(std::string_view derived_name, std::string_view input_name,
                       const TOutputFormat& format) {
  // The naming rules name a file of the default format, KML.
  const std::string_view rules_extension = DefaultOutputFormat().Extension;
  std::string name(derived_name);
  if (name == input_name) name = std::string(StemOf(name)) + std::string(rules_extension);
  // Formats are told apart by address, so format must be the shared entry itself; a copy of the
  // default one would get ".kml" appended to a name such as "tour.txt".
  if (&format == &DefaultOutputFormat()) return name;
  if (EndsWithIgnoringCase(name, rules_extension)) {
    name.resize(name.size() - rules_extension.size());
  }
  return name + std::string(format.Extension);
}

void ApplyOverrides(TConversionSettings& settings, const TSettingsOverrides& overrides) {
  if (overrides.FolderName) settings.FolderName = *overrides.FolderName;
  if (overrides.Description) settings.Description = *overrides.Description;
  if (overrides.LineColor) settings.LineColor = *overrides.LineColor;
  if (overrides.Transparency) settings.Transparency = *overrides.Transparency;
  if (overrides.WidthText) {
    settings.WidthText = *overrides.WidthText;
    // The index is derived from the text, so it has to be set again whenever the text changes.
    settings.WidthIndex = WidthIndexOfText(settings.WidthText);
  }
  // Both flags are set each time, so a mode from the settings file cannot linger: altitude gives
  // true and false, speed false and true, and clamped clears both.
  if (overrides.Height) {
    settings.ExportHeight = *overrides.Height == THeightMode::hmAltitude;
    settings.SpeedAsHeight = *overrides.Height == THeightMode::hmSpeed;
  }
  if (overrides.NoExtrude) settings.Extrude = false;
}

std::string JoinedPath(const std::string& folder, std::string_view name) {
  // DirectoryPart returns the whole text only when it ends in a separator, so "out" and "out/"
  // both lead to "out/a.kml".
  const bool has_separator = !folder.empty() && DirectoryPart(folder).size() == folder.size();
  // The system's own separator: "/", or "\" on Windows.
  const std::string_view separator = has_separator ? "" : kPathSeparators.substr(0, 1);
  return folder + std::string(separator) + std::string(name);
}

// Raises ERegExpr when a naming rule cannot be compiled.
TConversionSettings SettingsFor(const std::string& input, const TBaseSettings& base,
                                const TConverterOptions& options, const TOutputTarget& target) {
  TConversionSettings settings = base.Settings;
  settings.InputFile = IsStandardStream(input) ? std::string(kStdinName) : input;
  ApplyOverrides(settings, options.Overrides);
  const bool one_output =
      target.Kind == TOutputTarget::TKind::kFile || target.Kind == TOutputTarget::TKind::kStdout;
  // With one fixed output and a given placemark name, nothing is left for the rules to name. They
  // are not run then, and a rule that cannot be compiled does not stop the track.
  const bool needs_rules = !one_output || !options.Overrides.PlacemarkName;
  if (needs_rules) DeriveNames(settings, base.RememberedOutputDirectory);
  // Has to follow DeriveNames, so that the given name wins over the one from the rule.
  if (options.Overrides.PlacemarkName) settings.PlacemarkName = *options.Overrides.PlacemarkName;

  // When the rules were not run, this is built from the base settings' OutputFile, but the two
  // one-output cases below do not use it.
  const std::string name = OutputName(NamePart(settings.OutputFile), NamePart(settings.InputFile),
                                      *options.Extras.Format);
  switch (target.Kind) {
    case TOutputTarget::TKind::kByRules:
      settings.OutputFile = std::string(DirectoryPart(settings.OutputFile)) + name;
      break;
    case TOutputTarget::TKind::kFolder:
      settings.OutputFile = JoinedPath(target.Path, name);
      break;
    case TOutputTarget::TKind::kFile:
    case TOutputTarget::TKind::kStdout:
      settings.OutputFile = target.Path;
      break;
  }
  return settings;
}

bool SomethingIsAt(const std::string& path) {
  std::error_code error;
  // symlink_status does not follow links, so a dangling link counts as present. A path that cannot
  // be examined also counts, because its type is then not not_found.
  return std::filesystem::symlink_status(FileSystemPath(path), error).type() !=
         std::filesystem::file_type::not_found;
}

// The first track in plan order keeps a shared output and later ones get the error. The map points
// into the vector, so the plan must not grow while this runs.
void RefuseSharedOutputs(std::vector<TPlannedConversion>& plan) {
  std::map<std::string, const TPlannedConversion*> writers;
  for (TPlannedConversion& conversion : plan) {
    // A failed or skipped track writes nothing and so claims no output.
    if (conversion.Error || conversion.Skip) continue;
    const auto [first, added] =
        writers.emplace(PathKey(conversion.Settings.OutputFile), &conversion);
    if (!added) {
      conversion.Error = "Its output " + QuotedName(conversion.Settings.OutputFile) +
                         " is already the output of " + QuotedName(first->second->Input) + ".";
    }
  }
}

}  // namespace

TOutputTarget OutputTargetOf(const std::optional<std::string>& output) {
  if (!output) return {};
  if (IsStandardStream(*output)) {
    return {TOutputTarget::TKind::kStdout, std::string(kStandardOutputPath)};
  }
  std::error_code error;
  // "out/", and on Windows also "out\" and "D:"
  const bool ends_in_separator =
      !output->empty() && (output->ends_with('/') || NamePart(*output).empty());
  // The overload with an error code returns false on failure, so a path that cannot be examined is
  // treated as a file.
  const bool folder =
      ends_in_separator || std::filesystem::is_directory(FileSystemPath(*output), error);
  return {folder ? TOutputTarget::TKind::kFolder : TOutputTarget::TKind::kFile, *output};
}

std::vector<TPlannedConversion> PlanConversions(std::span<const TTrackInput> inputs,
                                                const TBaseSettings& base,
                                                const TConverterOptions& options,
                                                const TOutputTarget& target) {
  std::vector<TPlannedConversion> plan;
  for (const TTrackInput& input : inputs) {
    TPlannedConversion& conversion = plan.emplace_back();
    conversion.Input = input.Path;
    conversion.Error = input.Error;
    if (conversion.Error) continue;
    try {
      conversion.Settings = SettingsFor(input.Path, base, options, target);
    } catch (const std::exception& error) {
      conversion.Error = error.what();
      continue;
    }
    // Standard output holds no earlier file to keep, so --no-clobber does not apply to it.
    conversion.Skip = options.NoClobber && target.Kind != TOutputTarget::TKind::kStdout &&
                      SomethingIsAt(conversion.Settings.OutputFile);
  }
  RefuseSharedOutputs(plan);
  return plan;
}

}  // namespace routemill
