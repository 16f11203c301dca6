/*
 * Merges several tracks into one document by converting them one at a time to a temporary part and
 * splicing that part into the result. RunMerge settles the output's name and --no-clobber, then a
 * run object lists the inputs, loads the shared settings and takes the tracks in order. An error
 * that planning returns or conversion throws costs that track alone; an exception while splicing
 * or committing ends the merge. The count of failed tracks, kept through the run, decides the
 * closing message and the exit code.
 */
#include "cli/merge_run.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "cli/base_settings.h"
#include "cli/conversion_plan.h"
#include "cli/file_paths.h"
#include "cli/file_report.h"
#include "cli/quoted_name.h"
#include "cli/track_inputs.h"
#include "convert/convert_command.h"
#include "extras/merged_document.h"
#include "extras/output_options.h"

namespace routemill {
namespace {

namespace fs = std::filesystem;

// A folder of the system's temporary folder for the tracks' documents, removed with them.
class TPartFolder {
 public:
  TPartFolder() {
    const fs::path temporary = fs::temp_directory_path();
    std::random_device random;
    // create_directory returns false without an error when the folder is already there, so another
    // random name is tried, 101 in all (attempts 0 to 100). Any real error ends the loop at once.
    // Creating the folder is itself the test whether the name is free, which leaves no gap between
    // a check and the creation.
    for (int attempt = 0;; ++attempt) {
      char name[32];
      std::snprintf(name, sizeof name, "routemill-merge-%08x", static_cast<unsigned>(random()));
      std::error_code error;
      if (fs::create_directory(temporary / name, error)) {
        path_ = temporary / name;
        return;
      }
      if (error || attempt == 100) {
        throw std::system_error(error ? error : std::make_error_code(std::errc::file_exists),
                                PathText(temporary / name));
      }
    }
  }
  ~TPartFolder() {
    // A destructor must not throw, so the overload with an error code is used and a folder that
    // cannot be removed stays behind without a message.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TPartFolder(const TPartFolder&) = delete;
  TPartFolder& operator=(const TPartFolder&) = delete;
  std::string Path(std::string_view extension) const {
    return PathText(path_ / ("track" + std::string(extension)));
  }

 private:
  fs::path path_;
};

// The settings of the track at index, its document written to part.
std::optional<std::string> PlanTrack(const TTrackInput& input, std::size_t index,
                                     const TBaseSettings& base, const TConverterOptions& options,
                                     const std::string& part, TConversionSettings& settings) {
  TConverterOptions single = options;
  // --no-clobber concerns the merged file, which RunMerge has checked. The path planned here is
  // replaced by part below, so a file standing there does not matter.
  single.NoClobber = false;
  const TPlannedConversion planned =
      PlanConversions(std::span(&input, 1), base, single, TOutputTarget{})[0];
  if (planned.Error) return planned.Error;
  settings = planned.Settings;
  settings.OutputFile = part;
  // With --name Trip, index 0 gives "Trip 1" and index 1 "Trip 2". Without --name the planned name
  // stays as it is here.
  if (options.Overrides.PlacemarkName)
    settings.PlacemarkName = *options.Overrides.PlacemarkName + " " + std::to_string(index + 1);
  if (!options.Overrides.LineColor) settings.LineColor = MergeColor(index);
  // Comes last because the check must see part as the output file, not the planned path.
  return CheckConversionFiles(settings);
}

// The state of a single merge. The counters start at zero and are not reset, so an object serves
// one call of Run; it holds references to its arguments, which must outlive it.
class TMergeRun {
 public:
  TMergeRun(const TConverterOptions& options, const TConverterEnvironment& environment,
            TConsole& console)
      : options_(options), environment_(environment), console_(console) {}

  int Run(const std::string& output) {
    const std::vector<TTrackInput> inputs = ListTrackInputs(options_.Inputs, options_.Recursive);
    const TBaseSettings base = LoadBaseSettings(options_, environment_.ProgramPath);
    // Exceptions of the two calls above leave Run; those from here on are reported as a failure of
    // the output file.
    try {
      TMergedDocument merged(*options_.Extras.Format, output);
      // Declared after merged and inside the try, so the folder is removed before merged is
      // destroyed, and before the handler below prints its message.
      TPartFolder parts;
      ShowProgress(inputs);
      if (options_.Summary) console_.Out(SummaryHeader(Simplified()));
      for (const TTrackInput& input : inputs)
        MergeTrack(input, base, merged, parts.Path(merged.TrackFormat().Extension), output);
      // The display ends before the closing messages are printed. Should Commit throw, the handler
      // calls EndProgress a second time.
      console_.EndProgress();
      // With no track merged there is nothing to commit, and the failures are counted below.
      if (merged.Tracks() > 0) merged.Commit();
    } catch (const std::exception& error) {
      console_.EndProgress();
      console_.Err(FailureLine(output, ErrorMessage(error)));
      return kExitSomeFailed;
    }
    if (options_.Summary) console_.Out(SummaryRow("total", total_, total_counts_, Simplified()));
    if (failed_ == 0) return kExitConverted;
    console_.Err(std::string(kProgramPrefix) + std::to_string(failed_) + " of " +
                 std::to_string(inputs.size()) + " tracks failed");
    return kExitSomeFailed;
  }

 private:
  bool Simplified() const { return options_.Extras.SimplifyMetres.has_value(); }

  void ShowProgress(const std::vector<TTrackInput>& inputs) {
    if (!environment_.ErrorsToTerminal || options_.Quiet || inputs.size() <= 1) return;
    std::uint64_t total = 0;
    for (const TTrackInput& input : inputs) {
      std::error_code error;
      const std::uintmax_t size = fs::file_size(FileSystemPath(input.Path), error);
      // On an error file_size returns the largest uintmax_t, and adding that would take 1 off the
      // total; such a file counts as 0 bytes.
      total += error ? 0 : size;
    }
    console_.ShowProgress(total, inputs.size());
  }

  // The track's number and colour are those of its place among the tracks merged.
  void MergeTrack(const TTrackInput& input, const TBaseSettings& base, TMergedDocument& merged,
                  const std::string& part, const std::string& output) {
    TConversionSettings settings;
    std::optional<std::string> error = input.Error;
    // Tracks() counts the tracks spliced so far, so a failed track uses up no number: when the
    // second of three fails, the third is planned with index 1.
    if (!error) error = PlanTrack(input, merged.Tracks(), base, options_, part, settings);
    TTrackLineCounts counts;
    TTrackFigures figures;
    if (!error) {
      try {
        TOutputOptions track_options = options_.Extras;
        // The part is written in the format merged wants for splicing, which replaces the one in
        // the copied options. The pointer refers to merged, which outlives this call.
        track_options.Format = &merged.TrackFormat();
        TTrackStreamOptions stream;
        stream.BytesRead = [this](std::size_t bytes) { console_.AddBytes(bytes); };
        counts = ConvertTrackFileWith(settings, track_options, stream, &figures);
      } catch (const std::exception& conversion_error) {
        error = ErrorMessage(conversion_error);
      }
    }
    // Failed tracks count as done too, otherwise the progress would fall short of the number of
    // inputs.
    console_.FileDone();
    if (error) {
      ++failed_;
      console_.Err(FailureLine(input.Path, *error));
      return;
    }
    // Stands outside the try above, so an exception here reaches Run's handler and stops the merge
    // instead of counting as one failed track.
    merged.AddTrack(part);
    std::error_code ignored;
    // The next track goes to the same path. A failure to remove the part is ignored, since the
    // folder's destructor tries again.
    fs::remove(FileSystemPath(part), ignored);
    Report(input.Path, output, counts, figures);
  }

  void Report(const std::string& input, const std::string& output, const TTrackLineCounts& counts,
              const TTrackFigures& figures) {
    // Reached for merged tracks alone, so the summary's total row leaves out the failed ones.
    total_.Add(figures);
    total_counts_.Simplified += counts.Simplified;
    if (options_.Summary)
      console_.Out(SummaryRow(input, figures, counts, Simplified()));
    else if (options_.Verbose)
      console_.Out(ConvertedLine(input, output, counts, Simplified()));
  }

  const TConverterOptions& options_;
  const TConverterEnvironment& environment_;
  TConsole& console_;
  std::size_t failed_ = 0;
  TTrackFigures total_;
  TTrackLineCounts total_counts_;
};

}  // namespace

int RunMerge(const TConverterOptions& options, const TConverterEnvironment& environment,
             TConsole& console) {
  const TOutputTarget target = OutputTargetOf(options.Output);
  if (target.Kind != TOutputTarget::TKind::kFile) {
    console.Err(std::string(kProgramPrefix) +
                "--merge writes one file: name it with --output FILE (not a folder)");
    return kExitUsage;
  }
  std::error_code error;
  // symlink_status does not follow links, so a dangling link counts as an existing file. A path
  // whose status cannot be read has a type other than not_found and is skipped as well.
  if (options.NoClobber &&
      fs::symlink_status(FileSystemPath(target.Path), error).type() != fs::file_type::not_found) {
    if (options.Verbose) {
      console.Err(std::string(kProgramPrefix) + "skipped, " + QuotedName(target.Path) + " exists");
    }
    return kExitConverted;
  }
  return TMergeRun(options, environment, console).Run(target.Path);
}

}  // namespace routemill
