/*
 * Turns the command line into either a complete options record or the texts and exit status to end
 * with. The options are registered in three groups, most of them bound to variables in a raw
 * record, while plain flags and lists go straight into the final one. Parsing fills those
 * variables and runs the checks attached to single options; afterwards the given values are
 * converted and copied over. Help, version, the colour list and usage errors all leave the parse
 * as exceptions and meet in one handler.
 */
#include "cli/converter_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>

#include "cli/base_settings.h"
#include "cli/color_names.h"
#include "cli/help_layout.h"
#include "cli/option_checks.h"
#include "cli/option_values.h"
#include "cli/quoted_name.h"

namespace routemill {
namespace {

constexpr const char* kFooter =
    "A folder stands for every *.trk file in it (any letter case), in the order of\n"
    "their names; \"-\" is a track read from stdin. The output goes next to each\n"
    "track, named by the naming rules of the settings, or where --output says (a\n"
    "folder, a file, or \"-\" for stdout). The settings file is read, never written.\n"
    "Exit status: 0 when every track was converted (or skipped by --no-clobber),\n"
    "1 when some failed (the others are converted all the same), 2 for a usage\n"
    "error, 130 or 143 when Ctrl+C or SIGTERM stopped the run.";

// The texts of the options as given, turned into values once all are read.
struct TRawOptions {
  std::string folder_name, name, description, color, width, height;
  std::string format, color_by, date, output;
  // The initial 0 does not mean that 0 was asked for: the number is copied only when the option
  // was counted, so an explicit "--transparency 0" still overrides the settings file.
  int transparency = 0;
  bool filter = false, time = false, no_settings = false, describe = false;
  // max_speed is copied whether given or not, so 300 is the real default and must match the help
  // text. The zeros of the other two are copied only when their options were given.
  double max_speed = 300, split_gap = 0, simplify = 0;
};

// Throws CLI::ValidationError for a text that is not a value of the option.
template <typename T>
T Checked(const std::optional<T>& value, const std::string& option, const std::string& text) {
  // ValidationError is a ParseError, so the handler in ParseConverterArguments reports it like the
  // library's own usage errors. For --date, which has no check attached, this is where a bad text
  // is refused.
  if (!value) throw CLI::ValidationError(option, "not a valid value: " + text);
  return *value;
}

// The library keeps references to the bound variables and writes to them during the parse, so
// options and raw must outlive it and must not move before then.
void AddSettingsOptions(CLI::App& app, TConverterOptions& options, TRawOptions& raw) {
  app.add_option("--folder-name", raw.folder_name, "Name of the KML folder");
  app.add_option("--name", raw.name, "Name of the placemark (else the naming rule's)");
  app.add_option("--description", raw.description, "Description of the placemark");
  app.add_option("--color", raw.color,
                 "Line colour: a name of the colour list (--list-colors), #RRGGBB, or a colour "
                 "number as the settings file stores it")
      ->check(CLI::Validator(
          [](std::string& text) { return ColorOfArgument(text) ? "" : UnknownColorMessage(text); },
          ""));
  app.add_option("--transparency", raw.transparency, "0 opaque .. 255 fully transparent")
      ->check(WholeNumberFrom(0, 255));
  app.add_option("--width", raw.width, "Line width")->check(NumberAbove0());
  app.add_option("--height", raw.height, "Third coordinate: altitude, speed or clamped")
      ->check(OneOf(ArgumentTexts(kHeightModeArguments)));
  // Can go straight into the overrides, since false already means that the settings' own value
  // stays.
  app.add_flag("--no-extrude", options.Overrides.NoExtrude, "Do not extrude the line");
  auto* settings = app.add_option("--settings", options.SettingsFile,
                                  "Read the settings from this file instead of the window's")
                       ->check(CLI::Validator(
                           [](const std::string& path) {
                             // Checked during the parse, so an unusable file ends the run as a
                             // usage error before a track is planned. An empty text means that the
                             // file is accepted.
                             const auto problem = SettingsFileProblem(path);
                             return problem ? "cannot read the settings file " + QuotedName(path) +
                                                  ": " + *problem
                                            : std::string();
                           },
                           "FILE"));
  // The two options exclude each other, so the assignments to Source in TakeRawValues never
  // compete.
  app.add_flag("--no-settings", raw.no_settings, "Use the settings of a first start")
      ->excludes(settings);
}

void AddExtrasOptions(CLI::App& app, TRawOptions& raw) {
  auto* time = app.add_flag("--time", raw.time,
                            "Give every point its time (date from 12-field\nrecords or the file's "
                            "name, time of day from\nthe record)");
  // Without --time the date is refused rather than ignored; --max-speed depends on --filter in the
  // same way.
  app.add_option("--date", raw.date, "Date of the track, YYYY-MM-DD")->needs(time);
  auto* filter = app.add_flag("--filter", raw.filter, "Leave out records that cannot be real");
  app.add_option("--max-speed", raw.max_speed,
                 "Fastest believable speed for --filter, km/h (default 300)")
      ->check(NumberAbove0())
      ->needs(filter);
  app.add_option("--split-gap", raw.split_gap,
                 "Start a new line segment where records lie more than this many seconds apart")
      ->check(NumberFrom0());
  app.add_option("--format", raw.format, OutputFormatHelp())
      ->check(OneOf(OutputFormatArgumentTexts()));
  // "speed" is the only text accepted, which is why TakeRawValues looks at the count alone and not
  // at the text.
  app.add_option("--color-by", raw.color_by, "Colour the line by: speed")
      ->check(OneOf({"speed"}));
  app.add_option("--simplify", raw.simplify,
                 "Leave out points within METRES of the line kept\n(the first and last of each "
                 "segment stay)")
      ->type_name("METRES")
      ->check(NumberFrom0());
  app.add_flag("--describe", raw.describe,
               "Add the track's distance, times, speeds and\nheights to its description");
}

void AddRunOptions(CLI::App& app, TConverterOptions& options, TRawOptions& raw) {
  auto* output = app.add_option("--output,-o", raw.output,
                                "Output file (one track only; - for stdout) or folder for the outputs");
  app.add_flag("--merge", options.Merge,
               "Write all tracks into the one file of --output,\na line each, in the order given")
      ->needs(output);
  app.add_flag("--recursive,-r", options.Recursive, "Take the tracks of subfolders too");
  app.add_flag("--no-clobber,-n", options.NoClobber, "Leave existing outputs as they are");
  // Jobs already holds the default when this is registered, and the parse overwrites it only when
  // the option is given.
  app.add_option("--jobs,-j", options.Jobs,
                 "Tracks converted at once (default: one per usable processor)")
      ->check(WholeNumberFrom(1, 1024));
  auto* quiet = app.add_flag("--quiet,-q", options.Quiet, "Print errors only");
  app.add_flag("--verbose,-v", options.Verbose, "Print a summary of every track")->excludes(quiet);
  app.add_flag("--summary", options.Summary,
               "Print each track's points, distance, times, speeds\nand heights as CSV (not "
               "-v's lines)");
  app.add_option("TRACK|FOLDER", options.Inputs, "Track files (- for stdin) and folders of tracks")
      ->required();
}

// Turns the texts of the options into the values of the record.
void TakeRawValues(const CLI::App& app, const TRawOptions& raw, TConverterOptions& options) {
  // The count tells a given option from an absent one, which the bound variable cannot: an absent
  // option leaves its optional empty, and the value from the settings then stands.
  if (app.count("--output")) options.Output = raw.output;
  TSettingsOverrides& overrides = options.Overrides;
  if (app.count("--folder-name")) overrides.FolderName = raw.folder_name;
  if (app.count("--name")) overrides.PlacemarkName = raw.name;
  // Stays text here; ApplyOverrides in the plan derives the matching width index from it.
  if (app.count("--width")) overrides.WidthText = raw.width;
  if (app.count("--description")) overrides.Description = DescriptionOfArgument(raw.description);
  if (app.count("--color")) {
    overrides.LineColor = Checked(ColorOfArgument(raw.color), "--color", raw.color);
  }
  if (app.count("--transparency")) overrides.Transparency = raw.transparency;
  // The check on --height has already limited the text to the entries of this same table, so the
  // lookup finds one.
  if (app.count("--height")) overrides.Height = ValueOfArgument(kHeightModeArguments, raw.height);
  if (app.count("--settings")) options.Source = TSettingsSource::kOtherFile;
  if (raw.no_settings) options.Source = TSettingsSource::kDefaults;

  TOutputOptions& extras = options.Extras;
  extras.Time = raw.time;
  if (app.count("--date")) extras.Date = Checked(DateOfArgument(raw.date), "--date", raw.date);
  extras.Filter = raw.filter;
  extras.MaxSpeedKmh = raw.max_speed;
  if (app.count("--split-gap")) extras.SplitGapSeconds = raw.split_gap;
  // Takes the address of the entry returned and not of a copy, because OutputName recognises the
  // default format by its address.
  if (app.count("--format")) extras.Format = &OutputFormatOfArgument(raw.format);
  extras.ColorBySpeed = app.count("--color-by") > 0;
  extras.Describe = raw.describe;
  if (app.count("--simplify")) extras.SimplifyMetres = raw.simplify;
}

}  // namespace

TParsedCommandLine ParseConverterArguments(const std::vector<std::string>& arguments,
                                           unsigned default_jobs) {
  CLI::App app("Converts GoPal track logs (.trk) into KML files.", "routemill-convert");
  app.footer(kFooter);
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return std::string("routemill-convert: ") + error.what() +
           "\nTry 'routemill-convert --help' for more information.\n";
  });
  app.set_version_flag("--version", "routemill-convert " ROUTEMILL_VERSION,
                       "Print the version and exit");
  bool list_colors = false;
  // The callback runs as soon as the flag is read, and its exception leaves the parse there, so
  // "--list-colors" works alone although a TRACK is required. Success carries status 0.
  app.add_flag_callback(
         "--list-colors",
         [&] {
           list_colors = true;
           throw CLI::Success();
         },
         "Print the names of the colour list and exit")
      ->trigger_on_parse();
  TConverterOptions options;
  // A default of 0 would mean no worker at all, so it becomes 1.
  options.Jobs = std::max(default_jobs, 1u);
  TRawOptions raw;
  AddRunOptions(app, options, raw);
  AddSettingsOptions(app, options, raw);
  AddExtrasOptions(app, raw);
  FitHelpToColumns(app);

  TParsedCommandLine parsed;
  try {
    // This overload of parse takes its arguments from the back of the vector, so they go in
    // reversed: "-o x a.trk" is passed as "a.trk", "x", "-o". The program's name must not be among
    // them.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    app.parse(reversed);
    // Has to stay inside the try block, since Checked can still throw for a colour or a date.
    TakeRawValues(app, raw, options);
    parsed.Options = std::move(options);
  } catch (const CLI::ParseError& error) {
    std::ostringstream out, err;
    // exit prints nothing for a plain Success, so the list is written here; help and version texts
    // come from exit itself.
    if (list_colors) out << ColorListText();
    const int status = app.exit(error, out, err);
    parsed.Out = out.str();
    parsed.Err = err.str();
    // The library has a different non-zero code for each kind of error; they all become the one
    // usage status that the footer promises.
    parsed.ExitStatus = status == 0 ? kExitConverted : kExitUsage;
  }
  return parsed;
}

}  // namespace routemill
